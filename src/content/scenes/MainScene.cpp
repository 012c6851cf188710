#include "content/scenes/MainScene.h"

#include <string>
#include <string_view>

#include "content/bounce/BounceContent.h"
#include "content/classic/ClassicContent.h"
#include "content/field/FieldContent.h"
#include "content/panels/PanelObject.h"
#include "content/panels/dividend/DividendPanels.h"
#include "content/panels/home/HomePanels.h"
#include "content/panels/hud/HudPanels.h"
#include "content/panels/redpacket/RedPacketPanels.h"
#include "content/panels/rewards/RewardPanels.h"
#include "content/panels/shop/ShopPanels.h"
#include "content/panels/task/TaskPanels.h"
#include "content/panels/treasure/TreasurePanels.h"
#include "content/sound/Sounds.h"
#include "content/stacking/StackingContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boot/Main.h"
#include "game/modes/field/BattleManager.h"
#include "game/shell/ADPanel.h"
#include "game/shell/CameraAuto.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/ReckonTime.h"
#include "game/shell/UiSounds.h"
#include "game/shell/TimerSystem.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;

namespace {

game::ADPanel* BuildAdPanel(GameObject* root) {
  GameObject* go = PanelObject::Create<game::ADPanel>(root);
  UI::AddGroup(go, false);
  UI::AddImage(go, Color(0, 0, 0, 0.6f));
  auto* panel = go->AddComponent<game::ADPanel>();
  engine::Image* box = UI::CreateImage("Box", go, {0, 0}, {560, 360}, Color::FromBytes(255, 247, 230));
  GameObject* boxGo = &box->gameObject();
  UI::CreateText("Text", boxGo, {0, 60}, {500, 120}, engine::Tr("ad.no_video"), 32, Color::FromBytes(120, 60, 20));
  panel->yes =
      UI::CreateButton("yes", boxGo, {0, -100}, {240, 80}, Color::FromBytes(255, 170, 40), engine::Tr("ok"), 34);
  panel->close = UI::CreateButton("close", boxGo, {250, 150}, {64, 64}, Color::FromBytes(200, 120, 80), "X", 34);
  return panel;
}

}  // namespace

void BuildMainScene() {
  // The services come first (made by the loading screen, or here when the game starts on this scene).
  game::TimerSystem::Create();
  game::ObjectPool::Create();
  GameObject::Create("Main")->AddComponent<game::Main>();
  // Play time of the day is counted while the main scene runs.
  GameObject::Create("ReckonTime")->AddComponent<game::ReckonTime>();
  // The screens' one-shot effects, outside the UI root so the stacking mode (which hides it) is heard.
  GameObject* uiSoundsGo = GameObject::Create("UiSounds");
  auto* uiSounds = uiSoundsGo->AddComponent<game::UiSounds>();
  uiSounds->source = uiSoundsGo->AddComponent<engine::AudioSource>();
  uiSounds->source->playOnAwake = false;
  engine::Button::onAnyClick = [] { game::UiSounds::Play(game::UiSounds::kClick, 0.7f); };

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().SetPosition({0, 3, -25});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->fieldOfView = 60;
  cam->backgroundColor = Color::FromBytes(250, 226, 170);
  auto* fit = camGo->AddComponent<game::CameraAuto>();
  fit->camInitSize = 60;

  GameObject* lightGo = GameObject::Create("Directional Light");
  lightGo->transform().SetEulerAngles({50, -30, 0});
  lightGo->AddComponent<engine::Light>();

  GameObject* canvasGo = UI::CreateCanvas("Canvas");
  auto* ui = canvasGo->AddComponent<game::UIManager>();
  ui->canvas = canvasGo->GetComponent<engine::Canvas>();
  GameObject* uiRoot = UI::CreateStretched("UIRoot", canvasGo);

  // The play field and the classic board's backdrop.
  BuildField(nullptr);
  game::BattleManager::Instance()->classicBg = engine::Ref<GameObject>(BuildClassic());
  RegisterBouncePrefabs();
  BuildBounce();

  // Panels bottom to top: later siblings draw over earlier ones.
  BuildHomePanel(uiRoot, ui);
  BuildGamePanel(uiRoot, ui);
  BuildShopPanel(uiRoot, ui);
  BuildPropsPanel(uiRoot, ui);
  BuildSetPanel(uiRoot, ui);
  BuildOverPanel(uiRoot, ui);
  BuildUpgradePanel(uiRoot, ui);
  BuildRedPacketPanel(uiRoot, ui);
  BuildHBRedPanel(uiRoot, ui);
  BuildHBPanel(uiRoot, ui);
  BuildRewardPanels(uiRoot, ui);
  BuildAwardPanel(uiRoot, ui);
  BuildBackHomePanel(uiRoot, ui);
  BuildExitPanel(uiRoot, ui);
  BuildBouncePanels(uiRoot, ui);
  BuildTaskPanels(uiRoot, ui);
  BuildDividendPanels(uiRoot, ui);
  BuildAdPanel(uiRoot);
  AttachRainButton(ui);
  BuildTreasurePanels(uiRoot, ui);
  // The stacking mode has a screen of its own, outside the UI root it hides while it runs.
  BuildStacking(uiRoot, ui);
  WireClassicHud();
}

std::vector<std::function<void()>> MainScenePreparation() {
  // Each step makes a share of what the first game needs (sounds, the music, the first pieces' faces), so
  // the bar moves while they are made and the scene starts without a stall.
  std::vector<std::function<void()>> steps = {
      [] {
        for (std::string_view path : kSoundEffectPaths) PrepareSound(path);
        for (std::string_view path : kUiSoundPaths) PrepareSound(path);
      },
      [] { PrepareSound(kBackgroundMusicPath); },
  };
  // A face a step, painted as well as made: the first pieces show them in the scene's first frame.
  for (size_t i = 0; i < 12; ++i) {
    steps.push_back([i] {
      const std::vector<std::string> faces = engine::Resources::List<engine::Sprite>("Textures/fu/");
      if (i >= faces.size()) return;
      const engine::Sprite* face = engine::Resources::Load<engine::Sprite>(faces[i]);
      if (face && face->texture) face->texture->PaintNow();
    });
  }
  return steps;
}

}  // namespace content

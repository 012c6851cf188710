#include "content/scenes/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boot/Splash.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/TimerSystem.h"

namespace content {

using engine::Color;
using engine::UI;

void BuildSplashScene() {
  // Loading reads the save, which may set timers: the services come first (they outlive the scene).
  game::TimerSystem::Create();
  game::ObjectPool::Create();
  engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->backgroundColor = Color::FromBytes(255, 214, 120);

  engine::GameObject* canvasGo = UI::CreateCanvas("Canvas");
  engine::GameObject* splashGo = UI::CreateStretched("Splash", canvasGo);
  UI::AddImage(splashGo, Color::FromBytes(255, 200, 96));
  auto* splash = splashGo->AddComponent<game::Splash>();

  UI::CreateText("Title", splashGo, {0, 220}, {640, 160}, engine::Tr("splash.title"), 84, Color::White());
  UI::CreateText("Subtitle", splashGo, {0, 110}, {640, 60}, "Number Merge", 40, Color::FromBytes(140, 70, 20));
  UI::CreateImage("SliderBg", splashGo, {0, -360}, {560, 44}, Color::FromBytes(150, 86, 40));
  engine::Image* fill = UI::CreateImage("Slider", splashGo, {0, -360}, {548, 32}, Color::FromBytes(92, 214, 120));
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillOrigin = engine::Image::Left;
  fill->fillAmount = 0;
  splash->m_Slider = fill;
  splash->m_Text = UI::CreateText("Text", splashGo, {0, -430}, {300, 60}, "0%", 40, Color::White());
  UI::CreateText("Tip", splashGo, {0, -520}, {640, 50}, engine::Tr("splash.loading"), 30,
                 Color::FromBytes(140, 70, 20));
}

}  // namespace content

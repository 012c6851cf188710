#include "game/panels/GamePanel.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/HBPanel.h"
#include "game/panels/PropsPanel.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/panels/treasure/RankPanel.h"
#include "game/panels/BackHomePanel.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/SetPanel.h"
#include "game/panels/rewards/TurntablePanel.h"
#include "game/panels/dividend/SynColorPanel.h"
#include "game/panels/HBRainBtn.h"
#include "game/panels/HomePanel.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/panels/HBPanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/treasure/FenHongBtn.h"
#include "game/panels/SetShown.h"
#include "game/panels/rewards/CashBtn.h"
#include "game/panels/rewards/SignPanel.h"
#include "game/panels/rewards/TurntableBtnFun.h"
#include "game/panels/task/TaskInGame.h"
#include "game/panels/treasure/FenHongBtn.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/Statistics.h"
#include "game/platform/sdk/QzAds.h"
#include "game/shell/ADPanel.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "game/shell/ModeNotice.h"
#include "game/shell/PanelName.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

// Both prop buttons hold a hint bubble "Tip" with its own "useBtn".
engine::Button* UseButtonOf(engine::Button* prop) {
  if (!prop) return nullptr;
  engine::Transform* use = prop->transform().Find("Tip/useBtn");
  return use ? use->gameObject().GetComponent<engine::Button>() : nullptr;
}

}  // namespace

template <class T>
void GamePanel::ShowPanelOf() const {
  if (!UIManager::ShowPanel<T>()) engine::Log::Warn("没有找到面板 " + PanelName<T>());
}

void GamePanel::Awake() {
  BasePanel::Awake();
  buttons = gameObject().GetComponentsInChildren<engine::Button>();
  turntableBtn = transform().Find("TurntableBtn");
  // The flag is cleared for this run only; the next save carries it.
  GameData::Instance().ClearCanFHRed();
}

void GamePanel::Start() {
  GiveDailyDividendPacket();

  if (flyHB) flyHB->onClick.AddListener([this] { OpenFlyRedPacket(); });
  if (sysnColorBtn) sysnColorBtn->onClick.AddListener([this] { ShowPanelOf<SynColorPanel>(); });
  if (signBtn) signBtn->onClick.AddListener([this] { ShowPanelOf<SignPanel>(); });
  if (setBtn) setBtn->onClick.AddListener([this] { OpenSet(); });
  for (engine::Button* b : {leftProp, UseButtonOf(leftProp)}) {
    if (b) b->onClick.AddListener([this] { UseSmokeBall(); });
  }
  for (engine::Button* b : {rightProp, UseButtonOf(rightProp)}) {
    if (b) b->onClick.AddListener([this] { UseHeavyBall(); });
  }

  isFrist = true;
  SetShown(guide, GameData::Instance().PlayerInfo().isFristJoin);
  ShowEntries();
}

void GamePanel::GiveDailyDividendPacket() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  const std::string today = StaticData::TodayText();
  if (p.colorBall <= 0 || p.FenHongRiQI == today) return;
  engine::Log::Debug(today);
  HBPanel::Open("", "fhhb_double_video", false, true, false, "", nullptr);
  GameData::Instance().PayDailyDividend(today);
}

void GamePanel::OpenFlyRedPacket() {
  AdControl::Instance().ShowRwAd("hcq_hb_video", [self = engine::Ref<GamePanel>(this)] {
    HBPanel::Open("", "hcq_hb_double_video", false, true, false, "", [self] {
      if (self && self->flyHB) engine::Tweens::Scale(self->flyHB->transform(), 0.0f, 0.5f);
    });
  });
}

// An entry whose screen is not in the scene would do nothing, so it is not shown.
void GamePanel::ShowEntries() {
  const bool newcomer = GameData::Instance().PlayerInfo().isFristJoin;
  const std::pair<engine::GameObject*, bool> entries[] = {
      {sysnColorBtn ? &sysnColorBtn->gameObject() : nullptr, UIManager::Get<SynColorPanel>() != nullptr},
      {signBtn ? &signBtn->gameObject() : nullptr, !newcomer && UIManager::Get<SignPanel>()},
      {turntableBtn ? &turntableBtn->gameObject() : nullptr, !newcomer && UIManager::Get<TurntablePanel>()},
      {setBtn ? &setBtn->gameObject() : nullptr, UIManager::Get<SetPanel>() != nullptr},
      {shopBtn, UIManager::Get<ShopPanel>() != nullptr},
      {dialBtn, UIManager::Get<DialPanel>() != nullptr},
      {treasureBtn, UIManager::Get<TreasurePage>() != nullptr},
      {homeBtn, UIManager::Get<BackHomePanel>() != nullptr},
  };
  for (const auto& [go, shown] : entries) SetShown(go, shown);
  if (engine::Transform* fh = transform().Find("upPanel/fhBtn")) SetShown(fh, UIManager::Get<RankPanel>() != nullptr);
  const bool cash = UIManager::Get<CashPanel>() != nullptr;
  if (engine::Transform* c = transform().Find("upPanel/cashBtn")) SetShown(c, cash);
  if (engine::Transform* c = transform().Find("upPanel/cashText")) SetShown(c, cash);
}

void GamePanel::Show() {
  BasePanel::Show();
  // Before the first frame the entries are sorted out by Start.
  if (isFrist) ShowEntries();
  if (!updateHandler) updateHandler = EventHandler([this](const std::any&) { UpdateUI(); });
  EventSystem::Register(EventDefine::UpdateUI, updateHandler);
  UpdateUI();
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Begin();
}

void GamePanel::Close() {
  BasePanel::Close();
  if (engine::Transform* rain = transform().Find("HBRainBtn")) {
    if (auto* btn = rain->gameObject().GetComponent<HBRainBtn>()) btn->begin = false;
  }
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Close();
  if (updateHandler) EventSystem::Cancel(EventDefine::UpdateUI, updateHandler);
  // The overlay is flashed on and off: it ends hidden.
  SetShown(CLICC, true);
  SetShown(CLICC, false);
}

void GamePanel::UpdateUI() {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  if (signBtn && signBtn->transform().childCount() > 0) {
    signBtn->transform().GetChild(0)->gameObject().SetActive(SignPanel::ContionOnClick());
  }
  if (engine::Transform* fh = transform().Find("upPanel/fhBtn")) {
    if (auto* btn = fh->gameObject().GetComponent<FenHongBtn>()) btn->Init();
  }
  if (turntableBtn && turntableBtn->gameObject().activeSelf()) SetShown(turntableBtn, !p.isFristJoin);
  if (auto* wheel = turntableBtn ? turntableBtn->gameObject().GetComponent<TurntableBtnFun>() : nullptr) wheel->Init();
  if (engine::Transform* c = transform().Find("upPanel/cashBtn")) {
    if (auto* cash = c->gameObject().GetComponent<CashBtn>()) cash->Init();
  }

  if (const game::ModelInfo* mode = data.ModelInfo()) {
    const int need = StaticData::Instance().GetScore(mode->Grade);
    if (leftLevel) leftLevel->text = std::to_string(mode->Grade);
    if (experienceText)
      experienceText->text = engine::Tr("hud.upgrade_prefix") + std::to_string(mode->Exp) + "/" + std::to_string(need);
    // A grade that needs nothing reads as a full bar.
    if (progressBar) progressBar->fillAmount = need == 0 ? 1.0f : static_cast<float>(mode->Exp) / static_cast<float>(need);
  }
  if (leftPropText) leftPropText->text = std::to_string(p.SmokeBallCount);
  if (rightPropText) rightPropText->text = std::to_string(p.HeavyBallCount);

  const bool ballMode = PlayModes::RunningType() == GameType::Ball;
  SetShown(ballLeftProp, ballMode);
  SetShown(ballRightProp, ballMode);
  SetShown(cubeLeftProp, !ballMode);
  SetShown(cubeRightProp, !ballMode);

  SetShown(leftPropText, p.SmokeBallCount > 0);
  SetShown(leftPropAd, p.SmokeBallCount <= 0);
  SetShown(rightPropText, p.HeavyBallCount > 0);
  SetShown(rightPropAd, p.HeavyBallCount <= 0);
}

void GamePanel::SetPropButtonsShown(bool shown) {
  SetShown(leftProp, shown);
  SetShown(rightProp, shown);
}

void GamePanel::UseSmokeBall() {
  if (PlayModes::Running().IsPaused()) return;
  if (GameData::Instance().UseSmokeBall()) {
    PlayModes::Running().CutBall(true);
    SetPropButtonsShown(false);
    return;
  }
  Statistics::SendFirstAndEvery("omnipotent_p", "omnipotent_u");
  AdControl::Instance().ShowRwAd(
      "wnq_video", [] { GameData::Instance().AddSmokeBall(2); }, [] { engine::Log::Info("广告关闭"); },
      ADPanel::ShowAdUnavailable);
}

void GamePanel::UseHeavyBall() {
  if (PlayModes::Running().IsPaused()) return;
  if (GameData::Instance().UseHeavyBall()) {
    PlayModes::Running().CutBall(false);
    SetPropButtonsShown(false);
    return;
  }
  Statistics::SendFirstAndEvery("iron_p", "iron_u");
  AdControl::Instance().ShowRwAd("gq_video", [] { GameData::Instance().AddHeavyBall(2); }, nullptr, ADPanel::ShowAdUnavailable);
}

void GamePanel::PlayerEffect(int k, int l) { StartRoutine(FlyProp(k, l)); }

// Every run keeps its own icons, so runs that overlap neither launch nor lose each other's icons.
engine::Routine GamePanel::FlyProp(int k, int l) {
  // Shared with Fly, which still walks the list after this routine has ended.
  IconList icons = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
  engine::Image* templ = k == 1 ? colorImg : tanImg;
  // With l = 3 the icons appear after about 0.03, 0.06 and 0.09 s, scattered up to 50 units from
  // the panel's origin on each axis, and Fly starts once the last is made. With l at 0 or below
  // the loop never runs and Fly is not started. Without a template the list stays empty, so
  // nothing lands and no prop is added.
  for (int n = 0; n < l; ++n) {
    co_await engine::WaitSeconds(0.03f);
    if (templ) {
      engine::GameObject* copy = engine::GameObject::Instantiate(templ->gameObject(), &transform());
      copy->SetActive(true);
      const float x = static_cast<float>(engine::Random::Range(-50, 50));
      const float y = static_cast<float>(engine::Random::Range(-50, 50));
      copy->transform().SetLocalPosition({x, y, 0});
      icons->push_back(copy);
    }
    if (n == l - 1) StartRoutine(Fly(k, icons));
  }
}

engine::Routine GamePanel::Fly(int k, IconList icons) {
  engine::Button* target = k == 1 ? leftProp : rightProp;
  // The icons leave one after another, 0.1 s apart. One that was destroyed in the meantime is
  // skipped and adds no prop.
  for (size_t i = 0; i < icons->size(); ++i) {
    co_await engine::WaitSeconds(0.1f);
    engine::GameObject* copy = (*icons)[i].Get();
    if (!copy) continue;
    // The icons bend through a point halfway across the screen and at a quarter of its height:
    // 1080 by 1920 gives (540, 480), which is then converted to canvas coordinates.
    const engine::Vec2 screenMid{static_cast<float>(engine::Screen::width() / 2),
                                 static_cast<float>(engine::Screen::height() / 4)};
    const engine::Vec2 mid2 = engine::Canvas::ScreenToCanvas(screenMid);
    const float depth = colorImg ? colorImg->transform().position().z : 0.0f;
    const engine::Vec3 start = copy->transform().position();
    // Without a target button the path ends where it began, so the icon still finishes its flight
    // and its prop is still credited.
    const engine::Vec3 end = target ? target->transform().position() : start;
    // The callback captures only k and a Ref to the icon, so crediting the prop needs neither this
    // panel nor a living icon. Anything added here must not reach for panel members without a Ref
    // of its own.
    engine::Tweens::Path(copy->transform(), {start, {mid2.x, mid2.y, depth}, end}, 0.5f, engine::PathType::Linear, 10)
        ->OnComplete([k, ref = engine::Ref<engine::GameObject>(copy)] {
          if (k == 1) {
            GameData::Instance().AddSmokeBall(1);
          } else {
            GameData::Instance().AddHeavyBall(1);
          }
          if (engine::GameObject* go = ref.Get()) engine::GameObject::Destroy(go, 0.1f);
        });
  }
}

void GamePanel::OpenSet() {
  ShowPanelOf<SetPanel>();
  PlayModes::Running().PauseGame();
}

void GamePanel::OpenReopenPanel() {
  SetShown(ReopenPanel, true);
  if (PlayModes::RunningType() != GameType::Classic) PlayModes::Running().PauseGame();
}

void GamePanel::Again() {
  SetShown(ReopenPanel, false);
  PlayModes::Running().Again();
}

void GamePanel::CancelReopen() {
  SetShown(ReopenPanel, false);
  if (PlayModes::RunningType() != GameType::Classic) PlayModes::Running().ContinueGame();
}

void GamePanel::StartGame() {
  SetPropButtonsShown(true);
  SetShown(propsBtn, false);
}

void GamePanel::PanelGame() {
  SetPropButtonsShown(false);
  SetShown(propsBtn, false);
}

void GamePanel::ShowModeControls(GameType mode) {
  const bool drops = mode == GameType::Ball || mode == GameType::Cube || mode == GameType::CubeSZ;
  SetPropButtonsShown(drops);
  SetShown(propsBtn, drops && UIManager::Get<PropsPanel>() != nullptr);
  SetShown(guide, drops && GameData::Instance().PlayerInfo().isFristJoin);
  SetShown(classicScore ? &classicScore->gameObject() : nullptr, mode == GameType::Classic);
}

void GamePanel::ShowClassicScore(int score, int best) {
  if (classicScore)
    classicScore->text =
        engine::Tr("hud.score_prefix") + std::to_string(score) + engine::Tr("hud.best_infix") + std::to_string(best);
}

void GamePanel::ShowModeOpened(GameType mode) {
  constexpr engine::Lang::Id kLogLanguage = engine::Lang::Id::Zh;
  engine::Log::Info(engine::Lang::Get("hud.new_mode", kLogLanguage) + HomePanel::ModeName(mode, kLogLanguage));
  const std::string line = engine::Tr("hud.new_mode") + HomePanel::ModeName(mode);
  // The bounce table hides this HUD behind its own screen: the notice goes where the player looks.
  BounceGamePanel* bounce = UIManager::Get<BounceGamePanel>();
  if (!IsOpen() && bounce && bounce->IsOpen() && bounce->modeNotice) {
    ModeNotice::Pop(bounce->modeNotice, line);
    return;
  }
  ModeNotice::Pop(modeNotice, line);
}

void GamePanel::OpenPropsPanel() { ShowPanelOf<PropsPanel>(); }
void GamePanel::OpenShopPanel() { ShowPanelOf<ShopPanel>(); }
void GamePanel::BaceHome() { ShowPanelOf<BackHomePanel>(); }
void GamePanel::ShowDail() { ShowPanelOf<DialPanel>(); }

bool GamePanel::IsAdReady(std::string_view adName) const { return qzgame::QzAds::isAdReady(std::string(adName)); }

}  // namespace game

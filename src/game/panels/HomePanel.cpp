#include "game/panels/HomePanel.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HudField.h"
#include "game/panels/SetShown.h"
#include "game/panels/rewards/CashBtn.h"
#include "game/panels/rewards/SignPanel.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

void ShowPanel(const char* name) {
  if (BasePanel* p = GamePanel::FindPanel(name)) p->Show();
}

}  // namespace

std::string HomePanel::ModeName(GameType mode) {
  // Keys of the string table; the sixth mode's code name CubeSZ is not a name a player reads.
  static constexpr std::array<const char*, 6> kNames = {"mode.ball",    "mode.cube",   "mode.stacking",
                                                        "mode.classic", "mode.bounce", "mode.number_cubes"};
  if (mode == GameType::None) return {};
  return engine::Tr(kNames[static_cast<size_t>(ToInt(mode) - 1)]);
}

// The mode before this one opens it.
std::string HomePanel::LockText(GameType mode) {
  const GameType before = ToGameType(ToInt(mode) - 1);
  return ModeName(before) + engine::Tr("home.unlock_2048") + ModeName(mode);
}

bool HomePanel::ModeBuilt(GameType mode) {
  UIManager* ui = UIManager::Instance();
  if (mode == GameType::Bounce) return ui->bounceGamePanel != nullptr;
  if (mode == GameType::Stacking) return ui->dieCubeDemo != nullptr;
  return mode != GameType::None;
}

void HomePanel::Start() {
  if (signIn) signIn->onClick.AddListener([this] { OpenSignIn(); });
  SetMode(1);
}

void HomePanel::Show() {
  if (modeTip) {
    engine::Tweens::Kill(&modeTip->gameObject());
    modeTip->SetLocalScale({0, 0, 0});
  }
  // Only for its resets; the answer is not needed here.
  GameData::Instance().GetIsToday();
  if (engine::Transform* c = transform().Find("CashBtn")) {
    if (auto* cash = c->gameObject().GetComponent<CashBtn>()) cash->Init();
  }
  if (signIn && signIn->transform().childCount() > 0) {
    signIn->transform().GetChild(0)->gameObject().SetActive(SignPanel::ContionOnClick());
  }
  ShowEntries();
  BasePanel::Show();
}

// An entry whose screen is not in the scene would do nothing, so it is not shown.
void HomePanel::ShowEntries() {
  SetShown(signIn ? &signIn->gameObject() : nullptr, GamePanel::FindPanel("SignPanel") != nullptr);
  SetShown(setBtn, UIManager::Instance()->SetPanel != nullptr);
  SetShown(calendarBtn, GamePanel::FindPanel("SignInPanel") != nullptr);
  SetShown(walletBtn, GamePanel::FindPanel("RedPacketPanel") != nullptr);
  // A padlock on each mode button the player cannot start yet.
  static constexpr std::pair<const char*, GameType> kModeButtons[] = {
      {"qiuBtn", GameType::Ball},       {"cubeBtn", GameType::Cube},      {"cubeSZBtn", GameType::CubeSZ},
      {"classicBtn", GameType::Classic}, {"bounceBtn", GameType::Bounce}, {"dieCubeBtn", GameType::Stacking}};
  const int nowMode = GameData::Instance().PlayerInfo().nowMode;
  for (const auto& [name, mode] : kModeButtons) {
    engine::Transform* button = transform().Find(name);
    if (engine::Transform* lock = button ? button->Find("lock") : nullptr) {
      SetShown(lock, !(ModeOpened(nowMode, mode) && ModeBuilt(mode)));
    }
  }
  const bool cash = GamePanel::FindPanel("CashPanel") != nullptr;
  if (engine::Transform* c = transform().Find("CashBtn")) SetShown(&c->gameObject(), cash);
  if (engine::Transform* c = transform().Find("cashText")) SetShown(&c->gameObject(), cash);
}

void HomePanel::SetMode(int type) {
  const GameType mode = ToGameType(type);
  if (ModeOpened(GameData::Instance().PlayerInfo().nowMode, mode) && ModeBuilt(mode)) {
    HudField::SetMode(mode);
    StartMode(mode);
  } else {
    ShowLockTip(mode);
  }
}

void HomePanel::StartMode(GameType mode) {
  AdControl::Instance().SendEvent(GameData::GetEventGameTypeStr(ToInt(mode)));
  UIManager* ui = UIManager::Instance();
  if (mode == GameType::Bounce) {
    ShowPanel("BounceGamePanel");
  } else if (ui->GamePanel) {
    ui->GamePanel->Show();
    ui->GamePanel->ShowModeControls(mode);
  }
  HudField::StartMode();
  Close();
}

void HomePanel::ShowLockTip(GameType mode) {
  if (!modeTip) return;
  if (auto* text = modeTip->gameObject().GetComponentInChildren<engine::Text>(true)) text->text = LockText(mode);
  engine::Tweens::Kill(&modeTip->gameObject());
  auto seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(*modeTip, engine::Vec3(1, 1, 1), 0.5f));
  seq->AppendInterval(1.5f);
  seq->Append(engine::Tweens::Scale(*modeTip, engine::Vec3(0, 0, 0), 0.5f));
  seq->SetTarget(&modeTip->gameObject());
}

void HomePanel::DeiFangKuaiBtn(int type) {
  UIManager* ui = UIManager::Instance();
  const GameType mode = ToGameType(type);
  if (!ModeOpened(GameData::Instance().PlayerInfo().nowMode, mode) || !ModeBuilt(mode)) {
    ShowLockTip(mode);
    return;
  }
  if (engine::Camera* cam = engine::Camera::main()) {
    cam->transform().SetPosition({0, 3, -21.75f});
    cam->transform().SetEulerAngles({0, 0, 0});
    cam->orthographic = false;
  }
  ui->dieCubeDemo->SetActive(true);
  if (engine::Transform* root = transform().parent()) root->gameObject().SetActive(false);
}

void HomePanel::OpenSignIn() {
  Statistics::SendFirst("daily_p");
  ShowPanel("SignPanel");
}

void HomePanel::OpenSet() {
  ShowPanel("SetPanel");
  HudField::Pause();
}

void HomePanel::OpenCalendar() { ShowPanel("SignInPanel"); }
void HomePanel::OpenWallet() { ShowPanel("RedPacketPanel"); }

bool HomePanel::CanSycn() const {
  const std::vector<int>& owned = GameData::Instance().PlayerInfo().colorBallNum;
  for (int c = 1; c <= 5; ++c) {
    if (std::find(owned.begin(), owned.end(), c) == owned.end()) return false;
  }
  return true;
}

}  // namespace game

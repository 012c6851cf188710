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
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/panels/SetShown.h"
#include "game/panels/rewards/CashBtn.h"
#include "game/panels/rewards/SignPanel.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/UIManager.h"
#include "game/panels/SetShown.h"
#include "game/panels/RedPacketPanel.h"
#include "game/panels/SetPanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/panels/rewards/SignInPanel.h"

namespace game {

std::string HomePanel::ModeName(GameType mode, engine::Lang::Id lang) {
  // Keys of the string table; the sixth mode's code name CubeSZ is not a name a player reads.
  static constexpr std::array<const char*, 6> kNames = {"mode.ball",    "mode.cube",   "mode.stacking",
                                                        "mode.classic", "mode.bounce", "mode.number_cubes"};
  if (mode == GameType::None) return {};
  return engine::Lang::Get(kNames[static_cast<size_t>(ToInt(mode) - 1)], lang);
}

// The mode before this one opens it.
std::string HomePanel::LockText(GameType mode) {
  const GameType before = ToGameType(ToInt(mode) - 1);
  return ModeName(before) + engine::Tr("home.unlock_2048") + ModeName(mode);
}

bool HomePanel::ModeBuilt(GameType mode) {
  UIManager* ui = UIManager::Instance();
  if (mode == GameType::Bounce) return UIManager::Get<BounceGamePanel>() != nullptr;
  if (mode == GameType::Stacking) return ui->dieCubeDemo != nullptr;
  return mode != GameType::None;
}

void HomePanel::Start() {
  if (signIn) signIn->onClick.AddListener([this] { OpenSignIn(); });
  // Goes through the same gate as a tap, so a successful start also closes this panel.
  SetMode(1);
}

void HomePanel::Show() {
  if (modeTip) {
    // A bubble animation still running would go on writing the scale, so it is killed before the
    // scale is zeroed.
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
  SetShown(signIn ? &signIn->gameObject() : nullptr, UIManager::Get<SignPanel>() != nullptr);
  SetShown(setBtn, UIManager::Get<SetPanel>() != nullptr);
  SetShown(calendarBtn, UIManager::Get<SignInPanel>() != nullptr);
  SetShown(walletBtn, UIManager::Get<RedPacketPanel>() != nullptr);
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
  const bool cash = UIManager::Get<CashPanel>() != nullptr;
  if (engine::Transform* c = transform().Find("CashBtn")) SetShown(&c->gameObject(), cash);
  if (engine::Transform* c = transform().Find("cashText")) SetShown(&c->gameObject(), cash);
}

void HomePanel::SetMode(int type) {
  const GameType mode = ToGameType(type);
  if (ModeOpened(GameData::Instance().PlayerInfo().nowMode, mode) && ModeBuilt(mode)) {
    PlayModes::SetRunningType(mode);
    StartMode(mode);
  } else {
    ShowLockTip(mode);
  }
}

void HomePanel::StartMode(GameType mode) {
  AdControl::Instance().SendEvent(GameData::GetEventGameTypeStr(ToInt(mode)));
  if (mode == GameType::Bounce) {
    UIManager::ShowPanel<BounceGamePanel>();
  } else if (UIManager::Get<GamePanel>()) {
    UIManager::Get<GamePanel>()->Show();
    UIManager::Get<GamePanel>()->ShowModeControls(mode);
  }
  PlayModes::Start();
  Close();
}

void HomePanel::ShowLockTip(GameType mode) {
  if (!modeTip) return;
  if (auto* text = modeTip->gameObject().GetComponentInChildren<engine::Text>(true)) text->text = LockText(mode);
  // A repeated tap drops the running sequence and grows the bubble from its present scale.
  // Undisturbed, a tip lasts 0.5 + 1.5 + 0.5 = 2.5 s.
  engine::Tweens::Kill(&modeTip->gameObject());
  auto seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(*modeTip, engine::Vec3(1, 1, 1), 0.5f));
  seq->AppendInterval(1.5f);
  seq->Append(engine::Tweens::Scale(*modeTip, engine::Vec3(0, 0, 0), 0.5f));
  // Ties the sequence to the bubble's object, the key by which the Kill calls here and in Show
  // find it.
  seq->SetTarget(&modeTip->gameObject());
}

void HomePanel::DeiFangKuaiBtn(int type) {
  const GameType mode = ToGameType(type);
  if (!ModeOpened(GameData::Instance().PlayerInfo().nowMode, mode) || !ModeBuilt(mode)) {
    ShowLockTip(mode);
    return;
  }
  PlayModes::Start(GameType::Stacking);
  if (engine::Transform* root = transform().parent()) root->gameObject().SetActive(false);
}

void HomePanel::OpenSignIn() {
  Statistics::SendFirst("daily_p");
  UIManager::ShowPanel<SignPanel>();
}

void HomePanel::OpenSet() {
  UIManager::ShowPanel<SetPanel>();
  PlayModes::Running().PauseGame();
}

void HomePanel::OpenCalendar() { UIManager::ShowPanel<SignInPanel>(); }
void HomePanel::OpenWallet() { UIManager::ShowPanel<RedPacketPanel>(); }

// Needs each of the colours 1 to 5 at least once; order and duplicates do not matter. {5, 1, 2, 2,
// 3, 4} passes, {1, 2, 3, 4, 4} fails for want of 5, and an empty list fails at once.
bool HomePanel::CanSycn() const {
  const std::vector<int>& owned = GameData::Instance().PlayerInfo().colorBallNum;
  for (int c = 1; c <= 5; ++c) {
    if (std::find(owned.begin(), owned.end(), c) == owned.end()) return false;
  }
  return true;
}

}  // namespace game

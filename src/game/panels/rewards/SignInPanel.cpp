#include "game/panels/rewards/SignInPanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/HomePanel.h"
#include "game/panels/SetShown.h"
#include "game/panels/rewards/SignInItem.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/UIManager.h"

namespace game {

std::optional<SignInInfo> SignInPanel::Row(int d) {
  const std::vector<SignInInfo> rows = StaticData::Instance().GetSignInInfoList();
  if (d < 0 || d >= static_cast<int>(rows.size())) {
    engine::Log::Warn("没有找到对应签到信息");
    return std::nullopt;
  }
  return rows[static_cast<size_t>(d)];
}

// For BallSkin num is the ball's id, not an amount, and the new ball is selected at once; Null
// pays nothing.
void SignInPanel::Grant(AwardType type, int num) {
  GameData& data = GameData::Instance();
  switch (type) {
    case AwardType::Gold: data.AddGold(num); break;
    case AwardType::SmokeBall: data.AddSmokeBall(num); break;
    case AwardType::HeavyBall: data.AddHeavyBall(num); break;
    case AwardType::Rollback: data.AddRollbackProp(num); break;
    case AwardType::BallSkin:
      data.AddBall(num);
      data.SelectBall(num);
      break;
    case AwardType::Null: break;
  }
}

SignInItem* SignInPanel::Item(int i) const {
  if (i < 0 || i >= static_cast<int>(item.size())) {
    engine::Log::Warn("没有找到对应签到信息");
    return nullptr;
  }
  return item[static_cast<size_t>(i)];
}

void SignInPanel::Start() {
  if (close) close->onClick.AddListener([this] { Back(); });
  if (signIn) signIn->onClick.AddListener([this] { SignIn(); });
  if (get) get->onClick.AddListener([this] { Double(); });
  const bool rinne = GameData::Instance().PlayerInfo().IsSignInRinne;
  for (size_t i = 0; i < item.size(); ++i) {
    SignInItem* it = item[i];
    if (!it) continue;
    if (it->day) it->day->text = engine::Tr("day.prefix") + std::to_string(i + 1) + engine::Tr("day.suffix");
    if (it->award2) {
      SetShown(it->award1, !rinne);
      SetShown(it->award2, rinne);
    }
  }
}

void SignInPanel::Back() {
  Close();
  if (HomePanel* home = UIManager::Get<HomePanel>()) home->Show();
}

void SignInPanel::Show() {
  Refresh();
  BasePanel::Show();
}

void SignInPanel::Refresh() {
  GameData& data = GameData::Instance();
  const bool s = data.GetIsToday();
  const PlayerInfo& p = data.PlayerInfo();
  const int d = p.SignInDay;
  // With SignInDay 2 and no sign-in yet today, items 0 and 1 are closed, item 2 is today's and 3
  // to 6 are open. After the sign-in, the item at d keeps the look it had.
  for (int i = 0; i < static_cast<int>(item.size()); ++i) {
    SignInItem* it = item[static_cast<size_t>(i)];
    if (!it) continue;
    if (i < d) {
      it->SetState(SignInItemState::Close);
    } else if (i > d) {
      it->SetState(SignInItemState::Open);
    } else if (!s) {
      it->SetState(SignInItemState::Today);
    }
  }
  if (signIn) signIn->interactable = !s;
  if (get) get->interactable = !s || !p.IsDoubleGet;
}

void SignInPanel::SignIn() {
  GameData& data = GameData::Instance();
  if (data.GetIsToday()) return;
  const bool rinne = data.PlayerInfo().IsSignInRinne;
  // The row is read and paid before AddSignInDay moves the day, or the next day's reward would go
  // out.
  signInInfo = Row(data.PlayerInfo().SignInDay);
  if (signInInfo) {
    Grant(signInInfo->AwardType1, signInInfo->Num1);
    if (!rinne) Grant(signInInfo->AwardType2, signInInfo->Num2);
  }
  data.AddSignInDay();
  data.WriteSignInTime();
  Refresh();
}

void SignInPanel::Double() {
  // The video may outlast the panel, so the callback holds a Ref and checks it.
  engine::Ref<SignInPanel> self(this);
  AdControl::Instance().ShowRwAd("blood_video", [self] {
    if (self) self->DoubleRewarded();
  });
}

void SignInPanel::DoubleRewarded() {
  GameData& data = GameData::Instance();
  if (data.GetIsToday()) {
    // One double a day.
    if (data.PlayerInfo().IsDoubleGet) return;
    // SignInDay has already moved past the row paid today: at 3, that is row 2.
    signInInfo = Row(data.PlayerInfo().SignInDay - 1);
  } else {
    // SignIn leaves today's row in signInInfo, which the grant below then pays a second time.
    SignIn();
  }
  if (signInInfo) Grant(signInInfo->AwardType1, signInInfo->Num1);
  data.DoubleGet();
  Refresh();
}

}  // namespace game

#include "game/panels/rewards/TurntablePanel.h"

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/play/PlayModes.h"
#include "game/panels/HBPanel.h"
#include "game/panels/SetShown.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/UIManager.h"
#include "game/shell/UiSounds.h"

namespace game {

namespace {

// From this Hb balance on, StartTurntable draws from the pig bag whatever the kind of turn.
constexpr double kPigBalance = 99.5;
constexpr float kSpinSeconds = 2;
// Five full turns on top of the sector's own angle.
constexpr float kSpinExtraDegrees = 1800;

bool PaysRedPacket(int sector) { return sector == 2 || sector == 5; }
bool PaysColorBall(int sector) { return sector == 1 || sector == 4; }

}  // namespace

// Each entry is equally likely, so repeats in a bag act as weights. The index relies on Range
// leaving out its upper bound.
int TurntablePanel::Draw(const std::vector<int>& bag) {
  if (bag.empty()) return 0;
  return bag[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bag.size())))];
}

// free and pig each hold 50 twos and 50 fives, an even chance; vedio holds 299 twos and a single
// 1, so sector 1 has a chance of 1 in 300.
void TurntablePanel::Awake() {
  BasePanel::Awake();
  free.clear();
  vedio.clear();
  pig.clear();
  for (int i = 0; i < 50; ++i) {
    free.insert(free.end(), {2, 5});
    pig.insert(pig.end(), {2, 5});
  }
  vedio.assign(299, 2);
  vedio.push_back(1);
}

void TurntablePanel::Start() {
  if (begainBtn) begainBtn->onClick.AddListener([this] { FreeTurn(); });
  if (adGetBtn) adGetBtn->onClick.AddListener([this] { VideoTurn(); });
  if (getGiftBtn) getGiftBtn->onClick.AddListener([this] { GetGift(); });
  if (backBtn) backBtn->onClick.AddListener([this] { Back(); });
}

void TurntablePanel::Show() {
  // The refill comes first so that UpdataUI paints the new count.
  CheckData();
  BasePanel::Show();
  AdControl::Instance().CloseBanner();
  UpdataUI();
}

void TurntablePanel::Close() {
  BasePanel::Close();
  AdControl::Instance().ShowBanner();
}

void TurntablePanel::Back() {
  Close();
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->Show();
}

void TurntablePanel::CheckData() {
  GameData& data = GameData::Instance();
  if (!data.GetIsTodao()) {
    data.AddTurntableNum(kFullTurns);
    return;
  }
  struct Period {
    int flag;
    std::string message;
  };
  const int hour = engine::DateTime::Now().Hour();
  // Log lines only, in the game's own words like every other.
  const Period period = hour < 12   ? Period{1, "大于0点刷新"}
                        : hour < 18 ? Period{2, "大于12点刷新"}
                                    : Period{3, "大于18点刷新"};
  const PlayerInfo& p = data.PlayerInfo();
  const bool done = period.flag == 1 ? p.isZeroRest : period.flag == 2 ? p.isTwelveRest : p.isEighteenRest;
  if (done) return;
  data.AddTurntableNum(kFullTurns);
  data.SetBool(period.flag, true);
  data.SetBool(period.flag % 3 + 1, false);
  engine::Log::Info(period.message);
}

void TurntablePanel::UpdataUI() {
  if (openParent) {
    engine::Transform& t = openParent->transform();
    // UpdateProgress switches toggles on but not off, so they are cleared here, or those of a
    // collected gift would stay lit.
    for (int i = 0; i < t.childCount(); ++i) {
      if (auto* toggle = t.GetChild(i)->gameObject().GetComponent<engine::Toggle>()) toggle->SetIsOn(false);
    }
  }
  UpdateProgress();
  SetShown(begainBtn, GameData::Instance().PlayerInfo().todayFristTurn);
}

void TurntablePanel::UpdateProgress() {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  if (getGiftBtn) {
    if (getGiftBtn->transform().childCount() > 0) SetShown(getGiftBtn->transform().GetChild(0), true);
    getGiftBtn->interactable = false;
  }
  if (giftText)
    giftText->text = engine::Tr("wheel.spin_prefix") + std::to_string(kTurnsToGift - p.turnTimes) +
                     engine::Tr("wheel.spins_for_prize");
  if (p.turnTimes > kTurnsToGift - 1) {
    data.SetTurnTimes(kTurnsToGift);
    if (getGiftBtn) {
      if (getGiftBtn->transform().childCount() > 0) SetShown(getGiftBtn->transform().GetChild(0), false);
      getGiftBtn->interactable = true;
    }
    if (giftText) giftText->text = engine::Tr("wheel.gift_ready");
  }
  if (openParent) {
    engine::Transform& t = openParent->transform();
    for (int i = 0; i < t.childCount() && i < p.turnTimes; ++i) {
      if (auto* toggle = t.GetChild(i)->gameObject().GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
    }
  }
  if (lastTurntableText) lastTurntableText->text = std::to_string(p.TurntableNum);
  if (adGetBtn) adGetBtn->interactable = p.TurntableNum > 0;
  if (p.TurntableNum == 0) SetShown(begainBtn, false);
}

void TurntablePanel::FreeTurn() {
  if (turning) return;
  GameData::Instance().UseFreeTurn();
  Statistics::SendFirstAndEvery("luckyp", "luckyu");
  StartTurntable(1);
}

void TurntablePanel::VideoTurn() {
  if (turning) return;
  engine::Ref<TurntablePanel> self(this);
  AdControl::Instance().ShowRwAd("cj_video", [self] {
    // Checked again after the video, as another spin may have started since the tap.
    if (self && !self->turning) self->StartTurntable(2);
  });
}

void TurntablePanel::StartTurntable(int kind) {
  GameData& data = GameData::Instance();
  const PlayerInfo& p = data.PlayerInfo();
  data.AddTurnTime();
  hbCoin = 0;
  selectNum = 0;
  data.UseTurntableNum(1);
  if (lastTurntableText) lastTurntableText->text = std::to_string(p.TurntableNum);
  turning = true;
  if (group) group->interactable = false;

  if (kind == 2) {
    selectNum = Draw(vedio);
    SetShown(begainBtn, false);
    SetShown(adGetBtn, false);
  } else {
    selectNum = Draw(free);
    SetShown(begainBtn, false);
    SetShown(adGetBtn, true);
  }
  if (p.Hb >= kPigBalance) selectNum = Draw(pig);

  if (selectNum == 0 || selectNum == 3) engine::Log::Info("谢谢惠顾");
  if (PaysColorBall(selectNum)) data.AddColorBall();

  if (!turntable) {
    Stopped();
    return;
  }
  engine::Tweens::Kill(&turntable->gameObject());
  engine::Ref<TurntablePanel> self(this);
  UiSounds::SpinTicks(kSpinSeconds, 36);
  engine::Tweens::LocalRotate(*turntable, {0, 0, selectNum * 60.0f + kSpinExtraDegrees}, kSpinSeconds,
                              engine::RotateMode::FastBeyond360)
      ->SetEase(engine::Ease::OutCubic)
      ->OnComplete([self] {
        if (self) self->Stopped();
      });
}

void TurntablePanel::Stopped() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  if (PaysRedPacket(selectNum) || PaysColorBall(selectNum)) UiSounds::Play(UiSounds::kWin);
  if (PaysRedPacket(selectNum)) {
    engine::Ref<TurntablePanel> self(this);
    HBPanel::Open("", "", false, false, false, "", [self] {
      if (self) self->UpdataUI();
    });
    engine::Log::Info("抽中编号" + std::to_string(p.TurntableNum));
  } else if (GetColorPanel* dividend = UIManager::Get<GetColorPanel>()) {
    // The dividend-ball screen, which adds its own ball on top of the one credited before the turn.
    dividend->Show();
  }
  turning = false;
  if (group) group->interactable = true;
  SetShown(begainBtn, false);
  SetShown(adGetBtn, true);
  UpdateProgress();
}

void TurntablePanel::GetGift() {
  engine::Ref<TurntablePanel> self(this);
  HBPanel::Open("", "", false, false, false, "", [self] {
    GameData& data = GameData::Instance();
    data.SetTurnTimes(0);
    if (self) self->UpdataUI();
  });
}

}  // namespace game

#include "game/panels/bounce/BounceUpgradePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/play/PlayStage.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "game/shell/SetShown.h"
#include "game/shell/UIManager.h"

namespace game {

void BounceUpgradePanel::Start() {
  if (gather) gather->onClick.AddListener([this] { Gather(); });
  if (close) close->onClick.AddListener([this] { Close(); });
  for (engine::Button* b : giftBtn) {
    if (b) b->onClick.AddListener([this] { OpenGift(); });
  }
}

void BounceUpgradePanel::Show() {
  BasePanel::Show();
  AdControl::Instance().ShowMessageAdWithDP("msg", nullptr, -1, 440);
  SetShown(gather, false);
  SetShown(close, false);
  SetShown(gold, false);
  SetShown(gift, true);
  if (const ModelInfo* m = GameData::Instance().ModelInfo()) {
    if (level) level->text = std::to_string(m->Grade);
    if (score) score->text = std::to_string(m->Score);
  }
  const unsigned shown = ++shownCount;
  Invoke(
      [this, shown] {
        if (shown == shownCount && IsOpen()) SetShown(effect, true);
      },
      0.5f);
  PlayModes::Stage().PlaySoundEffect(SoundType::Upgrade);
  SetShown(goldEffect, false);
  AdControl::Instance().ShowIntAd("level_win");
}

// Levels above 50 share the lowest range with levels up to 10. Level 25 gives low 5 and high 9, so
// the roll is 5 to 8 and the prize 500 to 800 gold.
void BounceUpgradePanel::RollRange(int L, int* low, int* high) {
  if (L <= 10 || L > 50) {
    *low = 1, *high = 4;
  } else if (L <= 20) {
    *low = 2, *high = 6;
  } else if (L <= 30) {
    *low = 5, *high = 9;
  } else {
    *low = 8, *high = 11;
  }
}

void BounceUpgradePanel::OpenGift() {
  SetShown(goldEffect, true);
  SetShown(gift, false);
  SetShown(gather, true);
  const unsigned shown = shownCount;
  Invoke(
      [this, shown] {
        if (shown == shownCount && IsOpen()) SetShown(close, true);
      },
      2.0f);
  const ModelInfo* m = GameData::Instance().ModelInfo();
  int low = 1, high = 4;
  RollRange(m ? m->Level : 1, &low, &high);
  goldNum = 100 * engine::Random::Range(low, high);
  // Gold is the game's coin, not money: no currency sign.
  if (gold) gold->text = std::to_string(goldNum) + engine::Tr("unit.gold");
  SetShown(gold, true);
}

void BounceUpgradePanel::Gather() {
  AdControl::Instance().ShowRwAd("gold_video", [self = engine::Ref<BounceUpgradePanel>(this)] {
    if (BounceUpgradePanel* p = self.Get()) p->GatherSucceed();
  });
}

void BounceUpgradePanel::GatherSucceed() {
  GameData::Instance().AddGold(goldNum);
  SetShown(gather, false);
  // Close shows the next screen.
  Close();
}

void BounceUpgradePanel::Close() {
  const bool wasOpen = IsOpen();
  BasePanel::Close();
  if (!wasOpen) return;
  AdControl::Instance().HideMessageAd();
  SetShown(effect, false);
  PlayModes::For(GameType::Bounce)->ContinueGame();
  EventSystem::Broadcast(EventDefine::UpdateBounceBallCount, {});
  ShowNext();
}

void BounceUpgradePanel::ShowNext() {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  if (m && m->key < 3) {
    if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Begin();
  } else if (GiftPanel* gift = UIManager::Get<GiftPanel>()) {
    gift->Show();
  }
}

}  // namespace game

#include "game/panels/task/GiftPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/SetShown.h"
#include "game/panels/task/GiftItem.h"
#include "game/panels/task/OpenItem.h"
#include "game/panels/task/TaskInGame.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/PETimeUnit.h"
#include "game/shell/TimerSystem.h"
#include "game/panels/ShopPicks.h"
#include "game/shell/UIManager.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/play/PlayModes.h"

namespace game {

namespace {

constexpr int kSpecials = 3;

// If the picture can't be loaded, the image keeps its earlier sprite and a line is logged.
void SetPicture(engine::Image* image, const std::string& path) {
  if (!image) return;
  if (engine::Sprite* s = engine::Resources::Load<engine::Sprite>(path)) {
    image->sprite = s;
  } else {
    engine::Log::Debug("没有图片 " + path);
  }
}

// -1 stands for no pending task. The id is taken by reference and cleared, so calling this twice
// is harmless.
void CancelTask(int& task) {
  if (task >= 0 && TimerSystem::HasInstance()) TimerSystem::Instance()->DeleteTimeTask(task);
  task = -1;
}

}  // namespace

void GiftPanel::Start() {
  if (getKeyButton) {
    if (auto* b = getKeyButton->GetComponent<engine::Button>()) b->onClick.AddListener([this] { WatchVideo(); });
  }
}

void GiftPanel::Show() {
  BasePanel::Show();
  gameObject().SetActive(true);
  LayOut();
}

void GiftPanel::LayOut() {
  // A panel shown again within the 0.7 seconds after HideView would otherwise be closed by the old
  // timer.
  CancelTask(closeTask);
  // Swapping reorders boxID without changing which numbers it holds; its first three entries then
  // name the special chests.
  for (int i = 0; i < 9; ++i) std::swap(boxID[i], boxID[engine::Random::Range(0, 8)]);
  tempSpecial.assign(boxID.begin(), boxID.begin() + kSpecials);
  auto isSpecialChest = [this](int i) { return std::find(tempSpecial.begin(), tempSpecial.end(), i) != tempSpecial.end(); };

  wins.assign(9, 0);
  // With three distinct special places, the six gold chests get 50, 100 and so on up to 300, and
  // -1 marks the special ones.
  float next = 50;
  for (int i = 0; i < 9; ++i) {
    if (isSpecialChest(i)) {
      wins[i] = -1;
    } else {
      wins[i] = next;
      next += 50;
    }
  }
  for (int i = 0; i < 9; ++i) {
    if (isSpecialChest(i)) continue;
    const int r = engine::Random::Range(0, 8);
    // Amounts are exchanged between gold chests alone, so each -1 stays at its special chest.
    if (!isSpecialChest(r)) std::swap(wins[i], wins[r]);
  }
  for (float& w : wins) {
    // A special chest gets a spare amount of 50 to 250 here, used if SetSpecialPrizes finds
    // nothing to put in it.
    if (w == -1 || w > 300) w = 50.0f * static_cast<float>(engine::Random::Range(1, 6));
  }

  // Has to come before the loop below, because it hides the prize parts and clears isSpecial on
  // each chest.
  ResetChests();
  PlayEntry(false);
  for (size_t i = 0; i < chestItem.size(); ++i) {
    GiftItem* item = chestItem[i];
    if (!item) continue;
    item->id = static_cast<int>(i);
    item->isChose = false;
    item->giftPanel = this;
    item->isSpecial = isSpecialChest(static_cast<int>(i));
    if (!item->isSpecial) {
      SetShown(item->coin, true);
      SetShown(item->cointext, true);
      if (item->cointext) item->cointext->text = "+" + std::to_string(static_cast<int>(wins[i]));
    } else {
      SetShown(item->special, true);
    }
  }
  // Comes last, as it may turn a special chest back into a gold one and then needs wins to be
  // final.
  SetSpecialPrizes();
}

// Also refills the keys through OnAds, so a new deal starts with three keys and no chest opened.
void GiftPanel::ResetChests() {
  for (GiftItem* item : chestItem) {
    if (!item) continue;
    item->ResetView();
    item->isSpecial = false;
  }
  SetShown(getKeyButton, true);
  isOver = 0;
  OnAds();
}

// Forwards the parts grow from 0.6 to full size in 0.35 seconds; backwards they shrink to 0.6 in
// 0.2. Moving each to the last sibling makes the order of animations the drawing order.
void GiftPanel::PlayEntry(bool backwards) {
  for (engine::Transform* t : animations) {
    if (!t) continue;
    engine::Tweens::Kill(&t->gameObject());
    t->gameObject().SetActive(true);
    t->SetAsLastSibling();
    t->SetLocalScale(engine::Vec3(backwards ? 1.0f : 0.6f));
    engine::Tweens::Scale(*t, backwards ? 0.6f : 1.0f, backwards ? 0.2f : 0.35f);
  }
}

// The place in tempSpecial decides the kind of prize: first a heavy ball or a ball, second a smoke
// ball or a skin, third a board. The row offered is kept in bounceBallInfo, bounceSkinInfo or
// tempInfob until GetGiftInfo credits it, so these must not change while the chests are on show.
void GiftPanel::SetSpecialPrizes() {
  const std::string bounceRoot = "Textures/Bounce/";
  for (size_t place = 0; place < tempSpecial.size() && place < kSpecials; ++place) {
    const int index = tempSpecial[place];
    if (index < 0 || index >= static_cast<int>(chestItem.size()) || !chestItem[index]) continue;
    GiftItem& item = *chestItem[index];
    item.ClearPrize();
    bool keeps = false;
    if (place == 0) {
      // Range gives 0 or 1, an even choice. On 1 with every ball owned there is no second try for
      // the heavy ball, and the chest turns to gold.
      if (engine::Random::Range(0, 2) == 0) {
        SetPicture(item.specialImage, bounceRoot + "游戏中/Boom");
        item.isHeavyBall = keeps = true;
      } else if (TakeFirstUnownedBall()) {
        SetPicture(item.specialImage, bounceRoot + "Shop/ShopIcon/" + bounceBallInfo.IconName);
        item.isBouneBall = keeps = true;
      }
    } else if (place == 1) {
      if (engine::Random::Range(0, 2) == 0) {
        SetPicture(item.specialImage, bounceRoot + "游戏中/RainbowBall");
        item.isSmokeBall = keeps = true;
      } else if (TakeFirstUnownedSkin()) {
        SetPicture(item.specialImage, bounceRoot + "Shop/ShopIcon/" + bounceSkinInfo.IconName);
        item.isBoardSkin = keeps = true;
      }
    } else if (TakeFirstUnownedBoard()) {
      SetPicture(item.specialImage, bounceRoot + "Shop/ShopIcon/" + tempInfob.IconName);
      item.isBoard = keeps = true;
    }
    if (keeps) {
      SetShown(item.coin, false);
      SetShown(item.cointext, false);
    } else {
      // Nothing left to give: a gold chest with its spare amount.
      item.isSpecial = false;
      // isSpecial is now false, so GetGiftInfo will pay wins[index], the same amount as the label
      // shows.
      SetShown(item.special, false);
      SetShown(item.coin, true);
      SetShown(item.cointext, true);
      if (item.cointext) item.cointext->text = "+" + std::to_string(static_cast<int>(wins[index]));
    }
  }
}

bool GiftPanel::TakeFirstUnownedBall() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  for (const BounceBallInfo& b : StaticData::Instance().GetBounceBallInfoList()) {
    if (!ShopPicks::Owns(p.BounceBallIDList, b.ID)) {
      bounceBallInfo = b;
      choseID = b.ID;
      return true;
    }
  }
  return false;
}

bool GiftPanel::TakeFirstUnownedSkin() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  for (const BounceSkinInfo& s : StaticData::Instance().GetBounceSkillInfoList()) {
    if (!ShopPicks::Owns(p.BounceSkinIDList, s.ID)) {
      bounceSkinInfo = s;
      choseID = s.ID;
      return true;
    }
  }
  return false;
}

bool GiftPanel::TakeFirstUnownedBoard() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  for (const BoardInfo& b : StaticData::Instance().GetBoardInfoList()) {
    if (!ShopPicks::Owns(p.BounceBoardIDList, b.ID)) {
      tempInfob = b;
      choseID = b.ID;
      return true;
    }
  }
  return false;
}

// Sets the keys to three rather than adding three, and leaves isOver alone, since chests opened
// before a refill stay open. The pending pulse of the no-thanks element is cancelled along with
// the offer.
void GiftPanel::OnAds() {
  keys = 3;
  if (openItem) {
    openItem->gameObject().SetActive(true);
    for (engine::GameObject* k : {openItem->key1, openItem->key2, openItem->key3}) SetShown(k, true);
    for (engine::GameObject* k : {openItem->noKey1, openItem->noKey2, openItem->noKey3}) SetShown(k, false);
  }
  SetShown(getKeyItem, false);
  CancelTask(noButtonTask);
}

// Key icons go out from the third to the first. On the last key isOver has not been raised yet, so
// isOver + 1 is the number of chests opened including this one; at nine the offer comes without
// its button.
bool GiftPanel::SpendKey() {
  if (keys <= 0) return false;
  if (keys == 3 && openItem) {
    SetShown(openItem->key3, false);
    SetShown(openItem->noKey3, true);
  } else if (keys == 2 && openItem) {
    SetShown(openItem->key2, false);
    SetShown(openItem->noKey2, true);
  } else if (keys == 1) {
    if (openItem) {
      SetShown(openItem->key1, false);
      SetShown(openItem->noKey1, true);
    }
    // One frame later the bar makes way for the offer of more keys.
    StartRoutine(SwapKeyBar(isOver + 1 >= 9));
    engine::Ref<GiftPanel> self(this);
    SetShown(noButtonAni, false);
    CancelTask(noButtonTask);
    // Three seconds after the last key, noButtonAni appears and pulses without end between 1 and
    // 1.1. A refill before then cancels the task.
    noButtonTask = TimerSystem::Instance()->AddTimeTask(
        [self] {
          GiftPanel* p = self.Get();
          if (!p || !p->noButtonAni) return;
          p->noButtonTask = -1;
          p->noButtonAni->SetActive(true);
          engine::Transform& t = p->noButtonAni->transform();
          t.SetLocalScale(engine::Vec3(1));
          engine::Tweens::Scale(t, 1.1f, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo);
        },
        3, 1, false, PETimeUnit::Second);
  }
  keys -= 1;
  isOver += 1;
  return true;
}

// With all nine chests open, more keys would be of no use, so the button for them is hidden.
engine::Routine GiftPanel::SwapKeyBar(bool allOpen) {
  co_await engine::NextFrame{};
  if (openItem) openItem->gameObject().SetActive(false);
  SetShown(getKeyItem, true);
  if (allOpen) SetShown(getKeyButton, false);
}

// Opens a chest without a tap on it. Up to 21 random tries look for a closed one; if they fail, or
// just one chest is left at isOver 8, the last closed chest in the list is taken.
void GiftPanel::OnChestOpen() {
  if (keys <= 0) return;
  GiftItem* pick = nullptr;
  auto closed = [](GiftItem* g) { return g && !g->isChose; };
  if (isOver < 8) {
    for (int tries = 0; tries < 21 && !pick; ++tries) {
      const int r = engine::Random::Range(0, 8);
      if (r < static_cast<int>(chestItem.size()) && closed(chestItem[r])) pick = chestItem[r];
    }
  }
  if (!pick) {
    for (GiftItem* g : chestItem) {
      if (closed(g)) pick = g;
    }
  }
  if (!pick) return;
  SpendKey();
  // Set before Open, whose payout depends on it, and so that a tap during the shake is ignored.
  pick->isChose = true;
  pick->Open();
}

void GiftPanel::GetGiftInfo(GiftItem& item) {
  GameData& data = GameData::Instance();
  data.ReduceeKey(1);
  if (!item.isSpecial) {
    if (item.id >= 0 && item.id < static_cast<int>(wins.size())) data.AddGold(static_cast<int>(wins[item.id]));
    return;
  }
  if (item.isBouneBall) {
    data.AddBounceBall(bounceBallInfo.ID);
    data.SelectBounceBall(bounceBallInfo.ID);
    WearOnTable(PlayMode::Look::BallSkin, bounceBallInfo.TexturesName);
  } else if (item.isBoardSkin) {
    data.AddBounceSkin(bounceSkinInfo.ID);
    data.SelectBounceSkin(bounceSkinInfo.ID);
    WearOnTable(PlayMode::Look::Pattern, bounceSkinInfo.TexturesName);
  } else if (item.isBoard) {
    data.AddBounceBg(tempInfob.ID);
    data.SelectBoard(tempInfob.ID);
    WearOnTable(PlayMode::Look::Board, tempInfob.IconName);
  } else if (item.isSmokeBall) {
    data.AddSmokeBall(1);
  } else if (item.isHeavyBall) {
    data.AddHeavyBall(1);
  }
}

void GiftPanel::WatchVideo() {
  AdControl::Instance().ShowRwAd("key_video", [self = engine::Ref<GiftPanel>(this)] {
    if (GiftPanel* p = self.Get()) p->OnAds();
  });
}

void GiftPanel::AdBtn() {
  AdControl::Instance().ShowRwAd(
      "key_video",
      [self = engine::Ref<GiftPanel>(this)] {
        if (GiftPanel* p = self.Get()) p->OnAds();
        // Outside the panel check, so the keys in GameData are added even if the panel has gone
        // during the video.
        GameData::Instance().AddKey(3);
      },
      [] {}, [] {});
}

void GiftPanel::HideView() {
  CancelTask(closeTask);
  engine::Ref<GiftPanel> self(this);
  closeTask = TimerSystem::Instance()->AddTimeTask(
      [self] {
        if (GiftPanel* p = self.Get()) {
          // The timer has fired, so its id is dropped before a later CancelTask could use it
          // again.
          p->closeTask = -1;
          p->FinishClose();
        }
      },
      0.7f, 1, false, PETimeUnit::Second);
  wins.clear();
  // Stops chests that are still shaking; they pay nothing after this.
  ResetChests();
  PlayEntry(true);
  // ResetChests has just shown the key bar again through OnAds, so it is hidden after that call;
  // FinishClose brings it back for the next opening.
  if (openItem) openItem->gameObject().SetActive(false);
  Close();
}

void GiftPanel::FinishClose() {
  if (openItem) openItem->gameObject().SetActive(true);
  Close();
  GameData& data = GameData::Instance();
  if (const ModelInfo* mode = data.ModelInfo(); mode && !mode->isGet) data.UpdateComplected(false);
  data.UpdateNUM(0);
  // The banner takes up the next task.
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Begin();
}

void GiftPanel::WearOnTable(PlayMode::Look look, const std::string& name) {
  if (UIManager::Get<BounceGamePanel>()) PlayModes::For(GameType::Bounce)->WearLook(look, name);
}

}  // namespace game

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/play/PlayMode.h"
#include "game/data/BoardInfo.h"
#include "game/data/BounceBallInfo.h"
#include "game/data/BounceSkinInfo.h"
#include "game/shell/BasePanel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class GiftItem;
namespace gift {
class OpenItem;
}

// The gift box: nine chests and three keys per showing. Six chests pay 50 … 300 gold, three hold a special
// prize; more keys come from a video.
class GiftPanel : public BasePanel {
 public:
  std::vector<GiftItem*> chestItem;
  int keys = 3;
  int isOver = 0;
  std::vector<float> wins;
  std::array<int, 9> boxID{0, 1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> tempSpecial;
  gift::OpenItem* openItem = nullptr;
  engine::GameObject* getKeyItem = nullptr;
  engine::GameObject* getKeyButton = nullptr;
  std::vector<engine::Transform*> animations;  // entry: each pops in
  engine::GameObject* noButtonAni = nullptr;
  int choseID = 0;
  BounceBallInfo bounceBallInfo;
  BounceSkinInfo bounceSkinInfo;
  BoardInfo tempInfob;

  // A won bounce look goes on the table at once while the bounce HUD is in the scene; otherwise it is
  // only stored.
  static void WearOnTable(PlayMode::Look look, const std::string& name);

  void Start() override;
  void Show() override;
  void HideView();
  void WatchVideo();
  void AdBtn();
  void OnChestOpen();
  // Keys back to three, the bar shown again.
  void OnAds();
  // The key bar after one key is used; false when none was left.
  bool SpendKey();
  void GetGiftInfo(GiftItem& item);

 private:
  void LayOut();
  void ResetChests();
  void PlayEntry(bool backwards);
  void SetSpecialPrizes();
  bool TakeFirstUnownedBall();
  bool TakeFirstUnownedSkin();
  bool TakeFirstUnownedBoard();
  void FinishClose();
  engine::Routine SwapKeyBar(bool allOpen);

  int noButtonTask = -1;
  int closeTask = -1;
};

}  // namespace game

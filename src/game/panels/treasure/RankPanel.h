#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/data/RankPeople.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The dividend ranking: today's made-up share holders, rebuilt once a day, with the player's own row
// when the player holds shares, and the day's dividend figures. A drawer slides in with the rules.
class RankPanel : public BasePanel {
 public:
  static constexpr int kOwnAvatar = 20;
  static constexpr int kMaxShares = 20;  // made-up entries in one day's list

  engine::Button* closeRaidersBtn = nullptr;
  engine::RectTransform* raiders = nullptr;  // local x 720 closed, 0 open
  engine::Transform* rankParent = nullptr;   // row: child 0 avatar, 1 number, 2 shares
  engine::GameObject* playerInfo = nullptr;
  engine::Text* userID = nullptr;
  engine::Button* exitBtn = nullptr;
  engine::Button* redpoint1 = nullptr;
  engine::Button* redpoint2 = nullptr;
  engine::Text* yestadayMoney = nullptr;
  engine::Text* historyMoney = nullptr;
  engine::Text* todayMoney = nullptr;
  engine::Text* AllcaiShenNum = nullptr;
  engine::Text* todayCaishenNum = nullptr;
  engine::Text* ownCaishenNum = nullptr;
  std::vector<int> people;                  // today's share split
  std::vector<engine::Sprite*> playerIcon;  // 20 made-up avatars, then the player's own
  std::vector<engine::GameObject*> playerObj;
  bool isSave = true;
  std::vector<RankPeople> temp;
  RankPeople myself;
  std::vector<int> dividendlist;
  engine::SysRandom random;
  bool haveP = false;
  int playerNum = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Show() override;
  void RefershInfo();
  void SetPlayerInfo();
  void ShowPlayerList(int index, int itemnum);
  void OpenRaiders();
  void CloseRaiders();

 private:
  // The avatar shown for a saved index: one outside the list shows the first picture.
  engine::Sprite* Avatar(int index) const;
};

}  // namespace game

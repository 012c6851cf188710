#pragma once

#include <map>
#include <vector>

#include "game/data/BoardInfo.h"
#include "game/data/BounceBallInfo.h"
#include "game/data/BounceSkinInfo.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BounceShopTile;

// The bounce shop: three pages of looks (ball skins, board patterns, boards). A purchase draws one look
// not owned yet on the page and equips it; each one owned raises that page's price by 500.
class BounceShopPanel : public BasePanel {
 public:
  static constexpr int useGoldNum = 500;
  static constexpr int addGoldNum = 150;

  engine::Transform* parent = nullptr;
  engine::Transform* parent2 = nullptr;
  engine::Transform* parent3 = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* addGold = nullptr;
  engine::Button* leftBtn = nullptr;
  engine::Button* rightBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Text* useGoldText = nullptr;
  engine::Text* addGoldText = nullptr;
  engine::Text* title = nullptr;
  engine::Text* goldText = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  BounceShopTile* selectBallItem = nullptr;
  BounceShopTile* selectSkinItem = nullptr;
  BounceShopTile* selectBoardItem = nullptr;
  int useGoldNum_Ball = useGoldNum;
  int useGoldNum_Skin = useGoldNum;
  int useGoldNum_Bg = useGoldNum;
  std::map<int, BounceShopTile*> ballDic;
  std::map<int, BounceShopTile*> skinDic;
  std::map<int, BounceShopTile*> boardDic;
  int index = 0;

  void Start() override;
  void Show() override;
  void Close() override;
  void SetData();
  void UpdateUI();
  void UpdateIndex(int page);
  void UpdateLeftRightBtn();
  void SelectBallItem(BounceShopTile* item, const BounceBallInfo& info);
  void SelectSkinItem(BounceShopTile* item, const BounceSkinInfo& info);
  void SelectBoardItem(BounceShopTile* item, const BoardInfo& info);
  void LeftClick();
  void RightClick();
  void Buy();
  void AddGold();
  std::vector<int> GetCanBuyBall() const;
  std::vector<int> GetCanBuySkin() const;
  std::vector<int> GetCanBuyBoard() const;
  int RandomBallID() const;
  int RandomSkinID() const;
  int RandomBoardID() const;
  // The price of the page shown.
  int Price() const;

 private:
  void OpenPage();
  bool dataSet = false;
};

}  // namespace game

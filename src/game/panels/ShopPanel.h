#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/BallInfo.h"
#include "game/data/SkinInfo.h"
#include "game/shell/BasePanel.h"
#include "game/shell/EventHandler.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PreviewPiece;
class ShopItem;
class ShopScrollRect;

// The gold shop of the drop-and-merge modes: a "Balls" page (the pieces' look) and a "Skins" page (the
// field's background) in one paged view. The page's price buys a random item of that page not owned yet,
// which is put on at once; owned items are chosen freely; a video gives gold. A small 3D scene shows two
// pieces in the chosen look falling onto a plank in the chosen skin.
class ShopPanel : public BasePanel {
 public:
  engine::Transform* parent = nullptr;   // the ball tiles
  engine::Transform* parent2 = nullptr;  // the skin tiles
  engine::Button* buy = nullptr;
  engine::Button* addGold = nullptr;
  engine::Button* leftBtn = nullptr;
  engine::Button* rightBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Text* useGoldText = nullptr;
  engine::Text* addGoldText = nullptr;
  engine::Text* title = nullptr;
  engine::Text* goldText = nullptr;
  ShopScrollRect* scrollRect = nullptr;
  engine::GameObject* shopScene = nullptr;  // the 3D preview, shown only while the shop is open
  PreviewPiece* cube1 = nullptr;
  PreviewPiece* cube2 = nullptr;
  engine::GameObject* plank = nullptr;
  ShopItem* selectBallItem = nullptr;
  ShopItem* selectSkinItem = nullptr;
  int useGoldNum = 500;
  int useGoldNum_Ball = 500;
  int useGoldNum_Skin = 500;
  int addGoldNum = 150;
  std::map<int, ShopItem*> ballDic;
  std::map<int, ShopItem*> skinDic;
  bool isBallShop = true;

  void Start() override;
  void Show() override;
  void Close() override;
  void UpdateUI();
  void Buy();
  void AddGold();
  void LeftClick();
  void RightClick();
  // item may be null: a look bought or chosen without a tile of its own.
  void SelectBallItem(ShopItem* item, const BallInfo& info);
  void SelectSkinItem(ShopItem* item, const SkinInfo& info);
  // Ids not owned yet, in table order.
  std::vector<int> GetCanBuyBall() const;
  std::vector<int> GetCanBuySkin() const;
  // One of those, drawn uniformly; −1 when none is left.
  int RandomBallID() const;
  int RandomSkinID() const;
  // Shows the video button beside the buy button when a video is ready, else the buy button alone.
  void UpdateADBtn();

 private:
  void FillPages();
  void UpdatePageButtons();
  void ShowPreview();
  void PutBallMesh(std::string_view prefabName);
  void PutSkin(std::string_view texturesName);
  void PauseField();
  void ResumeField();
  // The ad layer's readiness for a placement; the desktop build has no ad SDK to ask.
  static bool IsAdReady(std::string_view placement);

  bool filled = false;
  bool pausedField = false;
  bool previewPlaced = false;
  engine::Vec3 cube1Start{0, 0, 0};
  engine::Vec3 cube2Start{0, 0, 0};
  EventHandler updateHandler;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class ShopItemView;

// The skin shop: 21 cube skins bought at random for coins, 26 scenes unlocked by level.
class ShopView : public engine::Component {
 public:
  // The sprite at i, or none past either end of the list.
  static engine::Sprite* SpriteAt(const std::vector<engine::Sprite*>& list, int i);
  NM_COMPONENT_CLONE(ShopView)
  std::function<engine::GameObject*(engine::Transform*)> m_ItemCubeGo;
  std::function<engine::GameObject*(engine::Transform*)> m_ItemSceneGo;
  std::vector<engine::Sprite*> m_CubeSprites;
  std::vector<engine::Sprite*> m_SceneSprites;
  std::vector<engine::Sprite*> m_SceneLockSprites;
  engine::Transform* mCubeLayout = nullptr;
  engine::Transform* mSceneLayout = nullptr;
  engine::GameObject* mRandomBtn = nullptr;
  engine::GameObject* mRandomCoinBtn = nullptr;
  engine::GameObject* mAdCoinBtn = nullptr;
  engine::Text* mRandomCoinText = nullptr;
  engine::Text* mAdCoinText = nullptr;
  std::vector<ShopItemView*> mCubeItems;
  std::vector<ShopItemView*> mSceneItems;

  void InitView();
  void ShowView();
  void RefreshView();
  void RefreshCubeLayout();
  void RefreshSceneLayout();
  void CheckRandomBtn();
  void ScenseToggle();
  void CubeToggle();
  void RandomBtn();
  void AdBtn();
  void ChooseCube(int id);
  void ChooseScene(int id);
  void HideView();

 private:
  bool built = false;
};

}  // namespace game

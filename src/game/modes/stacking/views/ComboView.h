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

// The banner that praises three or more merges in one chain.
class ComboView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(ComboView)
  std::vector<engine::Sprite*> mTipsList;
  engine::GameObject* mEffect = nullptr;
  engine::Image* mTipImage = nullptr;
  void ShowView(int id);
  void HideView();
};

}  // namespace game

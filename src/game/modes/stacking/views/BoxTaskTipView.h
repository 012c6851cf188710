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

class ViewAnimator;

// The chest beside the column: what value to make, how many times more, or that it can be opened.
class BoxTaskTipView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(BoxTaskTipView)
  engine::Image* m_xnumMaterial = nullptr;
  engine::Image* m_numMaterial = nullptr;
  std::vector<engine::Sprite*> m_numTexture;   // digits 0 … 9
  std::vector<engine::Sprite*> m_xnumTexture;  // one per task value
  engine::Sprite* m_canReceiveTexture = nullptr;
  engine::Image* m_woodbg = nullptr;
  ViewAnimator* mAnimator = nullptr;

  void RefreshView();
};

}  // namespace game

#pragma once

#include <functional>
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

// Named states of a view's picture ("Appear", "Open", "Chest_Closed" …); the scene says what each one shows.
class ViewAnimator : public engine::Component {
 public:
  NM_COMPONENT_CLONE(ViewAnimator)
  std::string state;
  std::vector<std::pair<std::string, std::function<void()>>> states;
  void Play(const std::string& name);
};

}  // namespace game

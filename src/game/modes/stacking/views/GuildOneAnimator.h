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

// One looping guide animation made of cube pictures and a hand.
class GuildOneAnimator : public engine::Component {
 public:
  NM_COMPONENT_CLONE(GuildOneAnimator)
  engine::Transform* oneTra = nullptr;
  engine::Transform* twoTra = nullptr;
  engine::Transform* threeTra = nullptr;
  engine::Transform* fourTra = nullptr;
  engine::Transform* thumbTra = nullptr;
  std::vector<engine::Sprite*> m_NumSprite;
  int animation = 1;  // which of the four loops this one plays

  void OnEnable() override;
  void OnDisable() override;
  void showAnimationOne();
  void showAnimationTwo();
  void showAnimationThre();
  void showAnimatorfour();
  void PlayfourMerge();

 private:
  void Stop();
};

}  // namespace game

/*
 * Holds five guide animations, of which ShowView leaves at most one active, along with the title
 * picture that goes with it.
 */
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

class GuildOneAnimator;

// The guide pictures of the first plays.
class GuildView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(GuildView)
  GuildOneAnimator* mAnimationone = nullptr;
  GuildOneAnimator* mAnimationtwo = nullptr;
  GuildOneAnimator* mAnimationthree = nullptr;
  GuildOneAnimator* mAnimationfour = nullptr;
  GuildOneAnimator* mAnimationfive = nullptr;
  // The last id asked for, stored even when no animation matches it.
  int mPlayId = 1;
  engine::Image* mTitleImage = nullptr;
  // Indexed 0 to 3; with a shorter list the old title stays.
  std::vector<engine::Sprite*> mTitleSprites;

  void ShowView(int id);
  void HideView();
};

}  // namespace game

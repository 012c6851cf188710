#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What a merge shows besides the new piece's bounce: its burst, sized to the level made, and the score it
// earned rising from it. Lives on a pooled burst to remember the burst's own particle sizes, so every
// reuse scales from them.
class MergePunch : public engine::Component {
 public:
  NM_COMPONENT_CLONE(MergePunch)

  // Grows (or shrinks) fx's particles for a merge that made level, and restarts them.
  static void SizeBurst(engine::GameObject* fx, int level);
  // "+score" rises and fades above a piece pieceRadius across, in front of it as the camera sees it.
  static void ScoreFloat(engine::Vec3 at, int score, float pieceRadius);

 private:
  struct Base {
    float sizeMin, sizeMax, speedMin, speedMax, radius;
  };
  std::vector<Base> base_;
};

}  // namespace game

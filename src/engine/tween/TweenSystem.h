#pragma once

#include <utility>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

// Advances every running tween once per frame, in the world's tween phase. It joins the world when first
// used (a reset world has no systems, so Get() adds it again each time).
class TweenSystem : public WorldSystem {
 public:
  static TweenSystem& Get();

  // Starts driving t. A tween added during a frame's tween phase first moves in the next frame; one added
  // earlier in the frame moves by zero this frame, so it counts time from its creation.
  void Add(TweenRef t);

  // Kills every tween bound to target; returns how many.
  int KillAll(const Object* target, bool complete = false);
  // Kills every tween.
  int KillAll(bool complete = false);
  // Tweens bound to target that are still alive.
  int CountOf(const Object* target) const;
  // Live tweens the system drives (those inside sequences count as part of their sequence).
  int Count() const;

  void AdvanceTweens(float dt, float realDt) override;
  void Reset() override;

  ~TweenSystem() override;

 private:
  TweenSystem() = default;
  static bool Unseen(Tween& t, const Transform& only);

  std::vector<TweenRef> tweens_;  // killed ones leave at the next tween phase
  // Endless loops whose time alone moved on in this pass, with the transform they turn or scale.
  std::vector<std::pair<Tween*, const Transform*>> unseen_;
};

}  // namespace engine

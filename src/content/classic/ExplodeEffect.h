#pragma once

#include "engine/core/Component.h"

namespace content {

// The classic merge flash: sparks (child 0) and a ring (child 1, tinted by the tile) that widens and
// fades. The pool never takes effects back by itself, so it returns itself once it has played.
class ExplodeEffect : public engine::Component {
 public:
  float time = 1.0f;        // seconds until it goes back to the pool
  float ringTime = 0.35f;   // the ring's widening and fading
  float ringScale = 1.8f;   // ring size at the end, relative to its start

  void OnEnable() override;
  void Update() override;

 private:
  float age = 0;
};

}  // namespace content

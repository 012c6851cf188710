#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The start-up object of the main scene.
class Main : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
};

}  // namespace game

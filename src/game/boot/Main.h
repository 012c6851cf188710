#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The start-up object of the main scene.
class Main : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  // A props pack bought outside the game (the host reports its table id as text).
  void MissBuy(std::string_view id);
};

}  // namespace game

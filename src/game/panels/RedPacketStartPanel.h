#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace game {

// The wallet's front: withdraw, or read how to earn more.
class RedPacketStartPanel : public engine::Component {
 public:
  engine::Button* ti = nullptr;
  engine::Button* ling = nullptr;

  void Start() override;
};

}  // namespace game

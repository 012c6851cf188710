#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The HUD's red-packet-rain button: a video starts the rain; after a rain it cools down for 150 s.
class HBRainBtn : public engine::Component {
 public:
  static constexpr float kCooldown = 150;

  float HBRainNum = kCooldown;  // seconds of cool-down left
  bool begin = false;           // cool-down running
  engine::Text* timeText = nullptr;  // "00:02:30" over the cover "BG"

  void Update() override;
  void Btn();
  // Whole seconds as "HH:MM:SS".
  static std::string Clock(int seconds);
};

}  // namespace game

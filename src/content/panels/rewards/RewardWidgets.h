#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Toggle;
}  // namespace engine

namespace content {

// Pieces the reward screens share on top of the HUD's widgets.
class RewardWidgets {
 public:
  // A rounded bar "progressBar" with its filled child "fill", empty.
  static engine::Image* Bar(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size);
  // A round on/off mark: a ring, with a tick that shows while on.
  static engine::Toggle* Mark(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float size);
};

}  // namespace content

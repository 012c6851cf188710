#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The scene's directional light: it shines along its object's forward (+z) axis. The first active one
// lights the frame; its ambient colour fills the shadowed sides.
class Light : public Component {
 public:
  NM_COMPONENT_CLONE(Light)

  Color color = Color::White();
  float intensity = 1;
  Color ambient = Color(0.42f, 0.42f, 0.46f);

  static Light* main();
  // Ambient used when no light is on (the field light is switched off in some modes).
  static constexpr Color kAmbientWithoutLight = Color(0.75f, 0.75f, 0.78f);
};

}  // namespace engine

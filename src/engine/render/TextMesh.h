#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

// Text standing in the world, facing -z of its object (towards a camera looking along +z).
// One line is characterSize × fontSize / 10 world units tall.
class TextMesh : public Component {
 public:
  NM_COMPONENT_CLONE(TextMesh)

  std::string text;
  float characterSize = 1;
  int fontSize = 13;
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  bool richText = true;
};

}  // namespace engine

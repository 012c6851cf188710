#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What scenarios do with the UI tree: click an object, read its text, alpha, interactable flag or fill.
class ScenarioUi {
 public:
  static bool Click(GameObject& go, std::string* error);
  // Where a real pointer would land to press go (screen pixels): its centre, when go is shown there and
  // not covered by another object. The press itself then goes through the ordinary input path.
  static bool TapPoint(GameObject& go, Vec2* px, std::string* error);
  static std::optional<std::string> Read(GameObject& go, const std::string& prop, std::string* error);
};

}  // namespace engine

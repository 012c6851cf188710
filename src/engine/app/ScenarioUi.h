#pragma once

#include <optional>
#include <string>

namespace engine {

class GameObject;

// What scenarios do with the UI tree: click an object, read its text, alpha, interactable flag or fill.
class ScenarioUi {
 public:
  static bool Click(GameObject& go, std::string* error);
  static std::optional<std::string> Read(GameObject& go, const std::string& prop, std::string* error);
};

}  // namespace engine

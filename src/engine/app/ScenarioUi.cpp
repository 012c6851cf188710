#include "engine/app/ScenarioUi.h"

#include "engine/core/GameObject.h"

namespace engine {

bool ScenarioUi::Click(GameObject& go, std::string* error) {
  *error = "no UI to click " + go.name;
  return false;
}

std::optional<std::string> ScenarioUi::Read(GameObject& go, const std::string& prop, std::string* error) {
  *error = "unknown property " + prop;
  return std::nullopt;
}

}  // namespace engine

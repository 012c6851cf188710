#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

// A template object: a factory that builds a fresh hierarchy whose root carries the prefab's name.
class Prefab {
 public:
  using Build = std::function<GameObject*(Transform* parent)>;
  Prefab(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  // Builds the object; Awake and OnEnable run after the factory has set every field.
  GameObject* Instantiate(Transform* parent = nullptr) const;

  // Registers "Prefabs/..."-style paths.
  static void Register(const std::string& path, std::string name, Build build);

 private:
  std::string name_;
  Build build_;
};

}  // namespace engine

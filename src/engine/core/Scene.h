#pragma once

#include <string>

namespace engine {

// A loaded scene. Objects belong to the scene of their root object.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace engine

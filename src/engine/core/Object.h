#pragma once

#include <memory>

namespace engine {

// Liveness shared between an object and every Ref to it.
struct ObjectLife {
  bool alive = true;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>()) {}
  Object(const Object&) : life_(std::make_shared<ObjectLife>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine

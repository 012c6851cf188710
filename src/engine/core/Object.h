#pragma once

#include <memory>

namespace engine {

// Liveness shared between an object and every Ref to it. `life` counts the object's lives: a pooled
// object taken back starts a new one, and a Ref remembers the life it was taken in.
struct ObjectLife {
  bool alive = true;
  unsigned life = 0;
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
  unsigned LifeNumber() const { return life_->life; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  friend class GameObject;
  void StartNewLife() { ++life_->life; }

  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine

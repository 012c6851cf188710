#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Which pointer to hold:
// - Ref<T> to another object, or to anything whose end you do not control. It reads null once the
//   target is destroyed and once a pooled target is taken back by its pool (GameObject::StartNewLife):
//   a recycled object starts a new life, and a Ref to its old life never reaches the new one. A
//   delayed action (timer, tween callback, ad callback) captures a Ref to what it touches, never
//   `this`; Invoke and routines already end with their owner's life.
// - PartRef<T> to a part of the holder's own object (a component beside it, a child built with it).
//   It reads null only once the part is destroyed and follows the object through its lives, as the
//   parts do. Pools hold their own objects this way.
// - A raw pointer to what outlives the holder (resources, clips, meshes, the engine's singletons), to
//   a Transform of the holder's own object, or within one call.

// kAcrossLives: false for Ref (null after a recycle too), true for PartRef (null only once destroyed).
template <class T, bool kAcrossLives>
class BasicRef {
 public:
  BasicRef() = default;
  BasicRef(std::nullptr_t) {}
  BasicRef(T* p) : ptr_(p) {
    if (p) {
      life_ = static_cast<const Object*>(p)->Life();
      number_ = life_->life;
    }
  }
  template <class U, bool kOther, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  BasicRef(const BasicRef<U, kOther>& o) : BasicRef(o.Get()) {}

  T* Get() const {
    if (!life_ || !life_->alive) return nullptr;
    return (kAcrossLives || life_->life == number_) ? ptr_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const BasicRef& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
    number_ = 0;
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
  unsigned number_ = 0;
};

template <class T>
using Ref = BasicRef<T, false>;
// A reference to a part of the holder's own object: null once destroyed, kept across the object's lives.
template <class T>
using PartRef = BasicRef<T, true>;

}  // namespace engine

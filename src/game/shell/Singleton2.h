#pragma once

#include <memory>

#include "game/shell/SingletonRegistry.h"

namespace game {

// A plain object of which the game has one, with no scene part: made when first touched, kept for the
// process (tests forget it through SingletonRegistry).
template <class T>
class Singleton2 {
 public:
  static T& Instance() {
    auto& p = Slot();
    if (!p) {
      p = std::make_unique<T>();
      static bool registered = (SingletonRegistry::Add([] { Slot().reset(); }), true);
      (void)registered;
    }
    return *p;
  }

 protected:
  Singleton2() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> p;
    return p;
  }
};

}  // namespace game

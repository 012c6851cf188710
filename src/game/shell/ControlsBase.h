#pragma once

#include <memory>
#include <mutex>

#include "game/shell/SingletonRegistry.h"

namespace game {

namespace detail {
// Created on first use under a per-type lock, with the check repeated inside it; Depose forgets it.
template <class T, bool kCallsInit>
class LockedSingleton {
 public:
  static T& Instance() {
    if (T* p = Slot().get()) return *p;
    std::lock_guard lock(Mutex());
    if (!Slot()) {
      auto made = std::make_unique<T>();
      if constexpr (kCallsInit) made->Init();
      Slot() = std::move(made);
      static bool registered = (SingletonRegistry::Add([] { Depose(); }), true);
      (void)registered;
    }
    return *Slot();
  }
  static void Depose() {
    std::lock_guard lock(Mutex());
    Slot().reset();
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> p;
    return p;
  }
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
};
}  // namespace detail

// The controls that talk to the host (ads, host calls): made on first use from any thread.
template <class T>
class ControlsBase : public detail::LockedSingleton<T, false> {
 protected:
  ControlsBase() = default;
};

// A control made on first use from any thread whose new instance runs its Init hook.
template <class T>
class Singleton : public detail::LockedSingleton<T, true> {
 public:
  virtual ~Singleton() = default;
  virtual void Init() {}

 protected:
  Singleton() = default;
};

}  // namespace game

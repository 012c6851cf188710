#pragma once

#include <memory>
#include <mutex>

#include "game/shell/SingletonRegistry.h"

namespace game {

// Kind C: created on first use under a per-type lock, with the check repeated inside it; Depose forgets it.
template <class T>
class ControlsBase {
 public:
  static T& Instance() {
    if (T* p = Slot().get()) return *p;
    std::lock_guard lock(Mutex());
    if (!Slot()) {
      Slot() = std::make_unique<T>();
      static bool registered = (SingletonRegistry::Add([] { Depose(); }), true);
      (void)registered;
    }
    return *Slot();
  }
  static void Depose() {
    std::lock_guard lock(Mutex());
    Slot().reset();
  }

 protected:
  ControlsBase() = default;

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

// Kind D: like kind C, and the new instance runs its Init hook.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* p = Slot().get()) return *p;
    std::lock_guard lock(Mutex());
    if (!Slot()) {
      auto made = std::make_unique<T>();
      made->Init();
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
  virtual ~Singleton() = default;
  virtual void Init() {}

 protected:
  Singleton() = default;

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

}  // namespace game

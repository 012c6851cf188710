#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/shell/SingletonRegistry.h"

namespace game {

// Kind B: a scene component. Instance is the registered one, else the first live one in the loaded
// scenes, else a new one on a hidden holder object that survives scene loads.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* t = Slot().Get()) return t;
    if (T* found = engine::World::Get().FindObjectOfType<T>()) {
      Register(found);
      return found;
    }
    engine::World& w = engine::World::Get();
    engine::GameObject* holder = engine::GameObject::Create(std::string("[") + typeid(T).name() + "]");
    w.DontDestroyOnLoad(holder);
    T* made = holder->AddComponent<T>();
    Register(made);
    return made;
  }
  static bool HasInstance() { return Slot().Get() != nullptr; }

  void Awake() override {
    engine::World::Get().DontDestroyOnLoad(&gameObject());
    T* self = static_cast<T*>(this);
    if (T* existing = Slot().Get(); existing && existing != self) {
      engine::GameObject::Destroy(&gameObject());
      duplicate_ = true;
      return;
    }
    Register(self);
    SingletonAwake();
  }
  bool IsDuplicate() const { return duplicate_; }

 protected:
  // What a subclass would do in Awake; never runs on a duplicate.
  virtual void SingletonAwake() {}

 private:
  static void Register(T* t) {
    static bool registered = (SingletonRegistry::Add([] { Slot().Reset(); }), true);
    (void)registered;
    Slot() = engine::Ref<T>(t);
  }
  // Never destroyed: components torn down at exit may still ask for it.
  static engine::Ref<T>& Slot() {
    static auto* r = new engine::Ref<T>();
    return *r;
  }
  bool duplicate_ = false;
};

}  // namespace game

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Require.h"
#include "engine/core/World.h"
#include "game/shell/SingletonRegistry.h"

namespace game {

// A scene component of which the game has one. Whoever builds the scene makes it — on an object of
// the scene, or with Create — before anything asks for it. Instance is the registered one, else the
// first live one in the loaded scenes; asking before either exists is a wiring mistake.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* t = Find()) return t;
    engine::Require(false, engine::ReadableName(typeid(T)) + " asked for before it exists");
    return Create();  // a release build goes on with a fresh one
  }
  static bool HasInstance() { return Slot().Get() != nullptr; }

  // The one instance: the existing one, else a new one on a holder object that survives scene loads.
  static T* Create() {
    if (T* t = Find()) return t;
    engine::GameObject* holder = engine::GameObject::Create("[" + engine::ReadableName(typeid(T)) + "]");
    engine::World::Get().DontDestroyOnLoad(holder);
    T* made = holder->AddComponent<T>();
    Register(made);
    return made;
  }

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
  static T* Find() {
    if (T* t = Slot().Get()) return t;
    if (T* found = engine::World::Get().FindObjectOfType<T>()) {
      Register(found);
      return found;
    }
    return nullptr;
  }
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

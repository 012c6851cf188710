#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class CloneMap;

// A behaviour attached to a game object. Hooks run in the world's frame order while the component is
// enabled and its object is active in the hierarchy.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override one of these is found out the first time the world calls it here,
  // and the world stops calling it (see World's hook lists).
  virtual void Update() { plainHooks_ |= kPlainUpdate; }
  virtual void LateUpdate() { plainHooks_ |= kPlainLateUpdate; }
  virtual void FixedUpdate() { plainHooks_ |= kPlainFixedUpdate; }
  // Runs after LateUpdate, and only in a frame in which the change epoch has moved: for work that depends
  // only on what moves it (shown, enabled, parented, a watched flag), so an idle frame costs nothing.
  virtual void LateUpdateOnChange() { plainHooks_ |= kPlainLateUpdateOnChange; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics contacts, delivered after each physics step. As with the frame hooks, a class that does not
  // override one is found out on the first call and not called for it again.
  virtual void OnCollisionEnter(Collider& other) { plainHooks_ |= kPlainCollisionEnter; }
  virtual void OnCollisionStay(Collider& other) { plainHooks_ |= kPlainCollisionStay; }
  virtual void OnCollisionExit(Collider& other) { plainHooks_ |= kPlainCollisionExit; }
  virtual void OnTriggerEnter(Collider& other) { plainHooks_ |= kPlainTriggerEnter; }
  virtual void OnTriggerStay(Collider& other) { plainHooks_ |= kPlainTriggerStay; }
  virtual void OnTriggerExit(Collider& other) { plainHooks_ |= kPlainTriggerExit; }

  // Messages by name: a component answers the methods it has bound. Returns whether it had one.
  virtual bool OnMessage(std::string_view method, std::string_view arg);
  void BindMethod(std::string name, std::function<void(std::string_view)> fn);
  void BindMethod(std::string name, std::function<void()> fn);
  bool HasMethod(std::string_view name) const;

  // Routines: stop when this component is destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(RoutineHandle h);
  void StopAllRoutines();

  // Delayed calls, on game time. By name they call a bound method.
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float rateSeconds);
  void Invoke(std::function<void()> fn, float delaySeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Copies for Instantiate. Components that can be copied override both (see NM_COMPONENT_CLONE).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After a whole hierarchy is copied: point references into the copy at the copied objects.
  virtual void RemapReferences(const CloneMap& map) {}
  virtual const char* TypeName() const { return "Component"; }

  // Kinds a per-frame walk looks for (GameObject::HasKind), so it can pass objects without one by a bit
  // test instead of a cast of every component. A component claims the kinds of the types it is.
  enum Kind : uint32_t {
    kCanvasGroupKind = 1u << 0,
    kGraphicKind = 1u << 1,
    kRectMaskKind = 1u << 2,
  };
  virtual uint32_t Kinds() const { return 0; }

 private:
  friend class GameObject;
  friend class World;
  friend class ContactTracker;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  uint64_t serial_ = 0;  // registration order: the order the world runs hooks in
  enum : uint16_t {
    kPlainUpdate = 1,
    kPlainLateUpdate = 2,
    kPlainFixedUpdate = 4,
    kPlainCollisionEnter = 8,
    kPlainCollisionStay = 16,
    kPlainCollisionExit = 32,
    kPlainTriggerEnter = 64,
    kPlainTriggerStay = 128,
    kPlainTriggerExit = 256,
    kPlainLateUpdateOnChange = 512,
  };
  uint16_t plainHooks_ = 0;  // the hooks this class leaves as they are: nothing to run
  std::unordered_map<std::string, std::function<void(std::string_view)>> methods_;
};

// Lets a component be copied by Instantiate with its field values.
#define NM_COMPONENT_CLONE(T)                                                                      \
  std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<T>(*this); } \
  const char* TypeName() const override { return #T; }

}  // namespace engine

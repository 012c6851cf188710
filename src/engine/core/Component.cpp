#include "engine/core/Component.h"

#include "engine/core/ChangeEpoch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  ChangeEpoch::Bump();
  if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
  if (e) {
    World::Get().ComponentBecameLive(this);
  } else if (enableNotified_) {
    enableNotified_ = false;
    World::Get().LeftLive(this);
    OnDisable();
  }
}

bool Component::OnMessage(std::string_view method, std::string_view arg) {
  auto it = methods_.find(std::string(method));
  if (it == methods_.end()) return false;
  auto fn = it->second;  // the handler may rebind itself
  fn(arg);
  return true;
}

void Component::BindMethod(std::string name, std::function<void(std::string_view)> fn) {
  methods_[std::move(name)] = std::move(fn);
}

void Component::BindMethod(std::string name, std::function<void()> fn) {
  methods_[std::move(name)] = [f = std::move(fn)](std::string_view) { f(); };
}

bool Component::HasMethod(std::string_view name) const { return methods_.count(std::string(name)) != 0; }

RoutineHandle Component::StartRoutine(Routine r) {
  // The enabled flag is not consulted: a disabled component on an active object can still start a
  // routine.
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warn(std::string("routine not started: ") + (gameObject_ ? gameObject_->name : "?") +
              " is inactive");
    return {};
  }
  return World::Get().routines().Start(this, std::move(r));
}

void Component::StopRoutine(RoutineHandle h) { World::Get().routines().Stop(h); }
void Component::StopAllRoutines() { World::Get().routines().StopAll(this); }

void Component::Invoke(std::string_view method, float delaySeconds) {
  // The view may not outlive the delay, so the name is copied. The handler is looked up when the
  // call fires, so a rebinding made meanwhile takes effect.
  std::string name(method);
  World::Get().delayedCalls().Add(this, name, [this, name] { OnMessage(name, {}); }, delaySeconds, -1);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float rateSeconds) {
  std::string name(method);
  World::Get().delayedCalls().Add(this, name, [this, name] { OnMessage(name, {}); }, delaySeconds, rateSeconds);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
  World::Get().delayedCalls().Add(this, "", std::move(fn), delaySeconds, -1);
}

void Component::CancelInvoke() { World::Get().delayedCalls().Cancel(this); }
void Component::CancelInvoke(std::string_view method) { World::Get().delayedCalls().Cancel(this, method); }
bool Component::IsInvoking(std::string_view method) const {
  return World::Get().delayedCalls().IsPending(this, method);
}

}  // namespace engine

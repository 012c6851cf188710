#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSystem.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Owns every object and steps one frame in the documented order:
// input → fixed steps (FixedUpdate, physics, contacts) → Update → routines → tweens and delayed calls →
// LateUpdate → render → end-of-frame routines → deferred destroys (and a pending scene switch).
class World {
 public:
  static World& Get();
  // Empties everything: objects, routines, systems' state, time. Each test starts from this.
  static void ResetForTests();
  // The same at the end of a run, while every other static is still alive.
  static void Shutdown() { ResetForTests(); }

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Steps one frame of dt seconds (scaled by the time scale for game time).
  void Frame(float dt);
  // The input phase is run by the backend before Frame; these hooks run at its end.
  void AddSystem(WorldSystem* system);
  void RemoveSystem(WorldSystem* system);
  template <class T>
  T* FindSystem() const {
    for (WorldSystem* s : systems_) {
      if (auto* t = dynamic_cast<T*>(s)) return t;
    }
    return nullptr;
  }

  Scene* activeScene() const { return active_; }
  Scene* persistentScene() const { return persistent_.get(); }
  // Replaces the active scene: its objects are destroyed (persistent ones stay), then build runs.
  void SwitchScene(std::string name, std::function<void()> build);
  // Runs at the end of this frame.
  void RequestSceneSwitch(std::string name, std::function<void()> build);
  void DontDestroyOnLoad(GameObject* go);

  // Awake and OnEnable of objects created inside a batch run when the outermost batch ends, so builders
  // can set fields first (as a scene file would).
  void BeginBatch() { ++batch_; }
  void EndBatch();

  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }

  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayed_; }
  size_t objectCount() const { return objects_.size(); }

  // Used by GameObject.
  GameObject* CreateObject(std::string name, Transform* parent);
  void ScheduleDestroy(GameObject* go);
  void ScheduleDestroy(Component* c);
  void Register(Component* c);
  void ComponentBecameLive(Component* c);  // awake/enable now or at batch end
  void LeftLive(Component* c);             // its OnDisable is being delivered
  void NotifyActiveChanged(GameObject& go, bool nowActive);
  void SetRootOrderChanged(GameObject* go, bool isRoot);

 private:
  void Teardown();
  void RunFixedSteps(float dt);
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  // Calls visit on each component enabled and active (OnEnable delivered) that was registered before the
  // walk began, in registration order, as it is at the moment the walk reaches it.
  // Per frame hook: the live components whose class may do something in it.
  enum Hook { kFixedHook, kUpdateHook, kLateHook, kLateOnChangeHook, kHooks };
  template <class Visit>
  void ForEachLive(Hook hook, Visit visit);
  void EnteredLive(Component* c);
  static std::vector<Component*>::iterator Place(std::vector<Component*>& list, uint64_t serial);
  void ForEachHook(void (Component::*hook)(), Hook which);
  void DoAwakeEnable(Component* c);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  // The components whose OnEnable was delivered and OnDisable not yet, by serial: the frame's hooks walk
  // these instead of every component.
  std::vector<Component*> live_[kHooks];
  uint64_t liveVersion_ = 0;
  uint64_t epochWalked_ = 0;  // the change epoch the on-change hooks last ran for
  bool deadComponents_ = false;  // some component was destroyed since the last flush
  uint64_t nextSerial_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<Component*> batchPending_;
  std::vector<WorldSystem*> systems_;
  std::unique_ptr<Scene> activeOwned_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  int batch_ = 0;
  double fixedAccumulator_ = 0;
  bool switchPending_ = false;
  std::string switchName_;
  std::function<void()> switchBuild_;
};

}  // namespace engine

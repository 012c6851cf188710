#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Runs every routine of the world. Routines belong to a component and stop with it.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the body at once up to its first wait.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle h);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle h) const;
  size_t Count() const;

  // Frame phases.
  void ResumeFrame();       // NextFrame, Seconds, Realtime, Until, Routine waits
  void ResumeEndOfFrame();  // EndOfFrame waits
  void Clear();

 private:
  struct Entry {
    uint32_t id = 0;
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    Routine::Handle h;
    bool dead = false;
  };
  bool Ready(const Entry& e, bool endOfFrame) const;
  void Step(size_t index);
  void ResumePass(bool endOfFrame);
  void Sweep();

  std::vector<Entry> entries_;
  uint32_t nextId_ = 1;
  bool inEndOfFrame_ = false;
};

}  // namespace engine

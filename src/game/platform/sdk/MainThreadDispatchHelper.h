#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace qzgame {

// The scene component whose routine drains the dispatcher's queue on the main thread, once a frame at most.
class MainThreadDispatchHelper : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Dispatch();
  engine::RoutineHandle routine;
};

}  // namespace qzgame

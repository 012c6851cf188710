#include "game/platform/sdk/MainThreadDispatchHelper.h"

#include "game/platform/sdk/MainThreadDispatcher.h"

namespace qzgame {

void MainThreadDispatchHelper::Awake() {
  StopAllRoutines();
  routine = StartRoutine(Dispatch());
}

void MainThreadDispatchHelper::OnDestroy() {
  if (routine) StopRoutine(routine);
  routine = {};
}

engine::Routine MainThreadDispatchHelper::Dispatch() {
  for (;;) {
    // At least one frame between batches, so work posted without pause cannot hold the frame forever.
    do {
      co_await engine::NextFrame{};
    } while (!MainThreadDispatcher::allowDispatch());
    MainThreadDispatcher::dispatchMessage();
  }
}

}  // namespace qzgame

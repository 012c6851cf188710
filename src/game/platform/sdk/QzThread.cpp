/*
 * Forwards the setup call and each posted action to MainThreadDispatcher and keeps no state
 * itself.
 */
#include "game/platform/sdk/QzThread.h"

#include "game/platform/sdk/MainThreadDispatcher.h"

namespace qzgame {

void QzThread::init() { MainThreadDispatcher::init(); }

void QzThread::post(std::function<void()> action) { MainThreadDispatcher::sendMessage(std::move(action)); }

}  // namespace qzgame

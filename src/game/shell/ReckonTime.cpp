#include "game/shell/ReckonTime.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/TimeExtension.h"

namespace game {

namespace {
const bool kReckonRegistered = (SingletonRegistry::Add([] { ReckonTime::mSeconds = 0; }), true);
}  // namespace

void ReckonTime::Start() {
  (void)kReckonRegistered;
  key = KeyOf(TimeExtension::GetToday());
  mSeconds = engine::Prefs::GetInt(key);
  StartRoutine(Count());
}

engine::Routine ReckonTime::Count() {
  for (;;) {
    co_await engine::WaitSeconds(1.0f);
    if (!RuningTime) continue;
    n += 1;
    // Game seconds run faster under a larger time scale; counting every scale-th one counts real seconds.
    if (n >= std::max(1, static_cast<int>(engine::Time::timeScale()))) {
      n = 0;
      mSeconds += 1;
      engine::Prefs::SetInt(key, mSeconds);
    }
  }
}

}  // namespace game

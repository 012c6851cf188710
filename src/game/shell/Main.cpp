#include "game/shell/Main.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/StaticData.h"
#include "game/platform/android/StartupRequests.h"
#include "game/platform/android/Statistics.h"

namespace game {

void Main::Awake() {
  Statistics::Connect();  // grade and level events reach the ad control from the first change on
  StaticData::Instance().InitInfo();
  engine::Input::SetMultiTouchEnabled(false);
  engine::Time::SetTargetFrameRate(60);
}

void Main::Start() { StartupRequests::Run(); }

}  // namespace game

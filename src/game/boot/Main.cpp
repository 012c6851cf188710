#include "game/boot/Main.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/StaticData.h"
#include "game/platform/android/StartupRequests.h"
#include "game/platform/android/Statistics.h"
#include "game/panels/MainInput.h"

namespace game {

void Main::Awake() {
  Statistics::Connect();  // grade and level events reach the ad control from the first change on
  StaticData::Instance().InitInfo();
  engine::Input::SetMultiTouchEnabled(false);
  engine::Time::SetTargetFrameRate(60);
  BindMethod("MissBuy", [this](std::string_view id) { MissBuy(id); });
}

void Main::Start() { StartupRequests::Run(); }

void Main::Update() { MainInput::Update(); }

void Main::MissBuy(std::string_view id) { MainInput::MissBuy(id); }

}  // namespace game

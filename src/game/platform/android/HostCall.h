#pragma once

#include <string>
#include <vector>

#include "game/platform/android/HostArg.h"

namespace game {

// One call the game made to the host, as the recording host keeps it.
struct HostCall {
  std::string method;
  std::vector<HostArg> args;
};

}  // namespace game

#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace game {

// Host reports run game callbacks; one that throws must not escape into the host's report path.
template <class Fn, class... Args>
void GuardedCall(std::string_view where, const Fn& fn, Args&&... args) {
  if (!fn) return;
  try {
    fn(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(where) + " callback threw: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string(where) + " callback threw");
  }
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace game {

// The only argument kinds the phone's activity takes: text, a 32-bit integer, a float.
using HostArg = std::variant<std::string, int32_t, float>;

}  // namespace game

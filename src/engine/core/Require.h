#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// A wiring mistake — a scene reference the content must set, a singleton asked for before it exists —
// is logged as an error that names it; a debug build then stops there, where it is cheapest to mend.
// Returns ok, so a release build can step around what is missing.
bool Require(bool ok, std::string_view what);

// "game::TimerSystem" rather than the compiler's mangled name, for such messages.
std::string ReadableName(const std::type_info& type);

}  // namespace engine

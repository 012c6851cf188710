#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Require.h"

namespace game {

// A panel's name is its class's, without the namespace. The layout names the panel's object with it and
// the draw order ranks by it, so the name is written once, as the class; scenarios reach the panel by
// that name.
template <class T>
std::string PanelName() {
  const std::string full = engine::ReadableName(typeid(T));
  const std::string::size_type scope = full.rfind("::");
  return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace game

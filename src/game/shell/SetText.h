#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace game {

// Writes a label of a screen; a label the scene left out is skipped.
inline void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace game

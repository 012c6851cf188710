/*
 * Stores the requested state name, then runs the callbacks registered under it.
 */
#include "game/modes/stacking/views/ViewAnimator.h"

namespace game {

void ViewAnimator::Play(const std::string& name) {
  state = name;
  for (auto& [n, fn] : states) {
    if (n == name && fn) fn();
  }
}

}  // namespace game

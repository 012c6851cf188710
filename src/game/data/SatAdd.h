#pragma once

#include <climits>

namespace game {

// Saved and configured counts grow through this: at the end of int's range a count stops there, where
// plain addition would be undefined and, in a release build, would save a wrapped negative.
inline int SatAdd(int a, long long b) {
  const long long r = static_cast<long long>(a) + b;
  return r > INT_MAX ? INT_MAX : r < INT_MIN ? INT_MIN : static_cast<int>(r);
}

}  // namespace game

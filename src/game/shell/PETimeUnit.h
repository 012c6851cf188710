/*
 * Names units of time, numbered from the shortest to the longest.
 */
#pragma once

namespace game {

enum class PETimeUnit { Millisecond = 0, Second = 1, Minute = 2, Hour = 3, Day = 4 };

}  // namespace game

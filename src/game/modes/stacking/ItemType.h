#pragma once

namespace game {

// What a stacking cube is doing: waiting in front of the column, or standing in it.
enum class ItemType { Choose = 0, Merge = 1 };

// Special cubes are removed by a tap: `One` alone, `All` (the 4096) with the whole column.
enum class ItemStatus { Nomal = 0, One = 1, All = 2 };

// A column cube lifted to open a gap for the cube being dragged.
enum class ItemMoveStatus { Nomal = 0, Up = 1 };

}  // namespace game

#pragma once

namespace game {

// The modes, by the number the save file stores (PlayerInfo.nowMode counts in the same order).
enum class GameType : int {
  None = 0,
  Ball = 1,      // 球球模式
  Cube = 2,      // 方块模式
  Stacking = 3,  // 叠方块模式
  Classic = 4,   // 经典模式
  Bounce = 5,    // 弹球模式
  CubeSZ = 6,
};

constexpr int ToInt(GameType t) { return static_cast<int>(t); }
constexpr GameType ToGameType(int n) { return n >= 1 && n <= 6 ? static_cast<GameType>(n) : GameType::None; }
// Whether the player has opened that mode; nowMode is the last mode opened.
constexpr bool ModeOpened(int nowMode, GameType t) { return t != GameType::None && nowMode >= ToInt(t); }

}  // namespace game

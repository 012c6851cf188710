#pragma once

#include "engine/core/Math.h"

namespace engine {
struct Sprite;
}

namespace content {

// Pictures of the reward screens, drawn once and kept by the resource registry under "UI/rewards/".
class RewardArt {
 public:
  // The lucky wheel's six sectors; sector k is centred 60k degrees clockwise from the top.
  static engine::Sprite* Wheel();
  // A sector's colour, by what it pays.
  static engine::Color SectorColor(int sector);
  // The wheel's fixed pointer, pointing down.
  static engine::Sprite* WheelPointer();
  // The prize dial's disc with six slots; slot i is centred 60i degrees clockwise from the bottom.
  static engine::Sprite* DialDisc();
  // The dial's arrow, pointing up.
  static engine::Sprite* DialArrow();
  // A gold disc with a tick: a done step.
  static engine::Sprite* TickDisc(int size);
  static engine::Sprite* Disc(int size, engine::Color fill, engine::Color border, float borderWidth);
};

}  // namespace content

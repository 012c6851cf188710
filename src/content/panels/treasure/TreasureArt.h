#pragma once

namespace engine {
struct Sprite;
}

namespace content {

// Pictures of the treasure and ranking screens, drawn once and kept by the resource registry.
class TreasureArt {
 public:
  static constexpr int kColours = 5;
  static constexpr int kAvatars = 21;  // 20 made-up players, then the player's own

  static engine::Sprite* ColourBall(int colour);
  static engine::Sprite* Avatar(int index);
  // The glow behind an opened chest's prize.
  static engine::Sprite* Rays();
  // An opened chest's face: the glow on a round of the page's colour that covers the closed chest.
  static engine::Sprite* OpenFace();
};

}  // namespace content

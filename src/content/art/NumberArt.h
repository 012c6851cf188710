#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace content {

// The numbers the pieces show, and their pictures.
class NumberArt {
 public:
  static constexpr int kLevels = 212;  // 12 plain numbers + 20 suffixes × 10
  // "2" … "4096", then "8k" … "4096k", "8M" …; empty outside 1…kLevels.
  static std::string LevelText(int level);
  // The level whose text this is; 0 when none.
  static int LevelOfText(std::string_view text);
  // White number with a dark outline on transparent ground (square).
  static std::shared_ptr<engine::Texture> NumberTexture(std::string_view text, int size = 256);
  // A disc in the level's piece colour with the number on it; pivot at the centre.
  static std::shared_ptr<engine::Texture> FaceTexture(int level, int size = 128);
  static std::shared_ptr<engine::Sprite> FaceSprite(int level, int size = 128);
  // A classic tile's face: its own fill edge to edge, the number in its digit colour.
  static std::shared_ptr<engine::Texture> ClassicFaceTexture(int level, int size = 256);
};

}  // namespace content

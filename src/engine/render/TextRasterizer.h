#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Texture;

// Turns texts into RGBA textures with SDL2_ttf. Results are kept in a bounded least-recently-used cache
// keyed by text and style, so a screen that does not change rasterises nothing.
class TextRasterizer {
 public:
  struct Run {
    std::string text;
    Color color;
    int size = 0;
  };
  // Splits rich text into runs; unknown or unbalanced tags stay as literal text.
  static std::vector<Run> Parse(std::string_view text, const TextStyle& style);

  // Null for an empty text or when no font is available. The texture stays valid while it is cached or
  // while the caller holds it.
  static std::shared_ptr<Texture> Rasterize(std::string_view text, const TextStyle& style);
  // Size in pixels of the texture Rasterize would make; measured without drawing when not cached.
  static Vec2 Measure(std::string_view text, const TextStyle& style);

  static uint64_t rasterizationCount() { return rasterizations_; }
  static size_t cacheSize();
  static void SetCacheCapacity(size_t entries);
  // Lets go of the pictures nobody asked for in the last idleFrames frames; returns how many.
  static size_t DropIdle(int idleFrames);
  static void ClearCache();

 private:
  static inline uint64_t rasterizations_ = 0;
};

}  // namespace engine

#include "content/art/NumberArt.h"

#include <array>

#include "content/art/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/modes/classic/ClassicPalette.h"
#include "game/modes/field/PieceColors.h"

namespace content {

namespace {
constexpr std::array<const char*, 20> kSuffixes = {"k", "M", "B", "T", "R", "S", "F", "X", "Z", "G",
                                                   "H", "I", "KK", "L", "N", "Y", "U", "V", "W", "Q"};
}

std::string NumberArt::LevelText(int level) {
  if (level < 1 || level > kLevels) return {};
  if (level <= 12) return std::to_string(1 << level);
  // Level 13 gives k 0, so 8k; level 22 gives k 9, so 4096k; level 23 starts the next suffix at
  // 8M, and 212 ends at 4096Q.
  const int k = level - 13;  // 0-based past the plain numbers
  return std::to_string(1 << (k % 10 + 3)) + kSuffixes[static_cast<size_t>(k / 10)];
}

int NumberArt::LevelOfText(std::string_view text) {
  // Builds each level's text anew and compares, up to 212 strings for a miss. An empty text
  // matches none, as LevelText is filled over this whole range.
  for (int l = 1; l <= kLevels; ++l) {
    if (LevelText(l) == text) return l;
  }
  return 0;
}

namespace {
// Yellow, lime and white pieces: white digits would fade into them.
bool IsLightPiece(int level) {
  // LevelOfText gives 0 for a text that is no level; it then counts as dark, and ForLevel isn't
  // asked.
  if (level < 1) return false;
  const engine::Color c = game::PieceColors::ForLevel(level, false);
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.7f;
}
}  // namespace

std::shared_ptr<engine::Texture> NumberArt::NumberTexture(std::string_view text, int size) {
  auto tex = std::make_shared<engine::Texture>(size, size, engine::Color(1, 1, 1, 0));
  tex->name = std::string(text);
  tex->PaintLater([size, label = std::string(text)](engine::Texture& t) {
    Painter p(t);
    engine::TextStyle s;
    s.fontSize = size * 3 / 4;
    // A heavy dark outline reads on every piece colour; light pieces get dark digits ringed in white.
    s.outline = std::max(3, size / 18);
    s.outlineColor = engine::Color(0.1f, 0.08f, 0.14f);
    if (IsLightPiece(LevelOfText(label))) {
      s.color = engine::Color::FromBytes(70, 40, 20);
      s.outlineColor = engine::Color(1, 1, 1, 0.95f);
    }
    p.DrawTextFit(label, {size / 2.0f, size / 2.0f}, size * 0.9f, size * 0.8f, s);
  });
  return tex;
}

std::shared_ptr<engine::Texture> NumberArt::FaceTexture(int level, int size) {
  auto tex = std::make_shared<engine::Texture>(size, size, engine::Color(1, 1, 1, 0));
  tex->name = LevelText(level);
  const engine::Color base = game::PieceColors::ForLevel(level, false);
  tex->PaintLater([level, size, base](engine::Texture& t) {
    Painter p(t);
    const float c = size / 2.0f, r = size * 0.49f;
    // A lit disc: darker rim, brighter upper-left.
    p.FillShadedCircle({c, c}, r, [=](engine::Vec2 q) {
      const float d = glm::length(q - engine::Vec2(c * 0.75f)) / (r * 1.6f);
      return Painter::Shade(base, 1.25f - std::min(1.0f, d) * 0.45f);
    });
    p.FillRing({c, c}, r * 0.92f, size * 0.025f, engine::Color(1, 1, 1, 0.55f));
    // The number as large as the disc allows: a short one stands three quarters of the piece's height, so
    // the small pieces at the top of a tall field still read.
    engine::TextStyle s;
    s.fontSize = size * 4 / 5;
    s.outline = std::max(3, size / 22);
    s.outlineColor = Painter::Shade(base, 0.35f);
    if (IsLightPiece(level)) {
      s.color = engine::Color::FromBytes(70, 40, 20);
      s.outlineColor = engine::Color(1, 1, 1, 0.95f);
    }
    // Short numbers stand two thirds of the disc's height; long ones are as wide as the disc allows.
    const std::string label = LevelText(level);
    p.DrawTextInkCentred(label, {c, c}, r * (label.size() <= 2 ? 1.3f : 1.62f), r * 1.36f, s);
  });
  return tex;
}

std::shared_ptr<engine::Texture> NumberArt::ClassicFaceTexture(int level, int size) {
  auto tex = std::make_shared<engine::Texture>(size, size, game::ClassicPalette::Fill(level));
  tex->name = "classic_" + LevelText(level);
  tex->PaintLater([level, size](engine::Texture& t) {
    Painter p(t);
    engine::TextStyle s;
    s.fontSize = size * 3 / 4;
    s.color = game::ClassicPalette::Digit(level);
    // A thin ring of the tile's own colour, darker: the digit's contrast does not lean on it.
    s.outline = std::max(2, size / 40);
    s.outlineColor = Painter::Shade(game::ClassicPalette::Fill(level), 0.6f);
    p.DrawTextFit(LevelText(level), {size / 2.0f, size / 2.0f}, size * 0.86f, size * 0.7f, s);
  });
  return tex;
}

std::shared_ptr<engine::Sprite> NumberArt::FaceSprite(int level, int size) {
  auto tex = FaceTexture(level, size);
  auto s = engine::Sprite::FromOwnedTexture(tex);
  s->pixelsPerUnit = static_cast<float>(size);  // one unit wide, like the piece's base size
  return s;
}

}  // namespace content

#include "content/art/RegisterArt.h"

#include <array>
#include <cstdio>
#include <string>

#include "content/art/BallLooks.h"
#include "content/art/FieldSkins.h"
#include "content/art/IconArt.h"
#include "content/art/MeshArt.h"
#include "content/art/NumberArt.h"
#include "content/art/Painter.h"
#include "content/art/PanelArt.h"
#include "content/art/LazySprite.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/modes/classic/ClassicPalette.h"
#include "game/modes/field/PieceColors.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Resources;
using engine::Sprite;
using engine::Texture;

namespace {

// The bounce balls' colours, in the order the bounce controller loads them.
constexpr std::array<std::pair<const char*, std::array<int, 3>>, 10> kBounceColors = {{
    {"White", {240, 240, 240}},
    {"Yellow", {255, 222, 40}},
    {"Blue", {40, 140, 245}},
    {"Red", {235, 50, 50}},
    {"Purple", {150, 70, 230}},
    {"Orange", {255, 140, 30}},
    {"Pink", {255, 120, 190}},
    {"RedWine", {140, 20, 50}},
    {"Black", {45, 45, 55}},
    {"Green", {60, 200, 80}},
}};

// The last digit in the name picks the pattern, and a name without digits counts as 0. 1 gives
// Dots, 12 gives (2 + 5) % 6 = 1, so Stripes, 0 gives Chevrons, and 7 comes round to Dots again.
// Checker is not in the cycle.
Pattern PatternForName(std::string_view name) {
  static constexpr Pattern kCycle[] = {Pattern::Dots, Pattern::Stripes, Pattern::Stars,
                                       Pattern::Waves, Pattern::Hexes, Pattern::Chevrons};
  int digit = 0;
  for (char c : name) {
    if (c >= '0' && c <= '9') digit = c - '0';
  }
  return kCycle[(digit + 5) % 6];
}

// Wrapped round a ball: the colour with the skin's band, dots or swirl (equirectangular).
std::shared_ptr<Texture> BounceBallTexture(Color base, std::string_view skin) {
  // Twice as wide as tall, as an equirectangular wrap needs; the pattern's cells come out 16
  // pixels wide. The accent is the base taken 45 percent of the way to white.
  auto tex = PanelArt::PatternTexture(256, 128, PatternForName(skin), base, Painter::Shade(base, 1.45f));
  tex->name = std::string(skin);
  return tex;
}

std::shared_ptr<Texture> Rainbow(int w, int h) {
  auto tex = std::make_shared<Texture>(w, h);
  tex->repeat = true;
  tex->PaintLater([=](engine::Texture& img) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Six ramps down the height, from red round to red, so the repeat joins. In 256 rows, row
        // 64 gives t 1.5: ramp 1 with k 0.5, the colour (0.5, 1, 0) before the gold tint.
        const float t = static_cast<float>(y) / h * 6;
        const int i = static_cast<int>(t) % 6;
        const float k = t - std::floor(t);
        Color c;
        switch (i) {
          case 0: c = {1, k, 0}; break;
          case 1: c = {1 - k, 1, 0}; break;
          case 2: c = {0, 1, k}; break;
          case 3: c = {0, 1 - k, 1}; break;
          case 4: c = {k, 0, 1}; break;
          default: c = {1, 0, 1 - k}; break;
        }
        img.SetPixel(x, y, Painter::Lerp(c, Color(1, 0.85f, 0.3f), 0.25f));
      }
    }
    img.MarkChanged();
  });
  return tex;
}

std::shared_ptr<Texture> SplashBlot() {
  auto tex = std::make_shared<Texture>(128, 128, Color(1, 1, 1, 0));
  tex->PaintLater([=](engine::Texture& t) {
    Painter p(t);
    p.FillSdf(
        [](engine::Vec2 q) {
          const engine::Vec2 d = q - engine::Vec2(64);
          const float a = std::atan2(d.y, d.x);
          // The radius stays between 27 and 53 around a centre at 64, so the blot keeps clear of
          // the texture's edges. Whole multiples of the angle agree where atan2 jumps from pi to
          // minus pi, so no seam shows.
          return glm::length(d) - (40 + 8 * std::sin(7 * a) + 5 * std::cos(3 * a));
        },
        Color(1, 1, 1, 0.95f));
  });
  return tex;
}

std::shared_ptr<Sprite> ShopIcon(std::string_view name) {
  // "icon_ball_*" show the ball look, skins a thumbnail of their background; others a gift.
  return LazySprite(128, 128, Color(1, 1, 1, 0), [name = std::string(name)](engine::Texture& t) {
    Painter p(t);
    const Color c = PanelArt::ColorForName(name);
    if (name.find("skin") != std::string_view::npos || name.find("pattern") != std::string_view::npos) {
      p.FillShaded(
          [](engine::Vec2 q) {
            return Painter::SdRoundedRect(q, {64, 64}, {56, 56}, 16);
          },
          [c](engine::Vec2 q) { return Painter::Shade(c, 1.2f - q.y / 300); });
    } else if (name.find("board") != std::string_view::npos) {
      p.FillRoundedRect(12, 30, 104, 68, 12, c);
      p.FillRoundedRect(20, 38, 88, 52, 8, Painter::Shade(c, 1.3f));
    } else {
      p.FillShaded([](engine::Vec2 q) { return glm::length(q - engine::Vec2(64)) - 54; },
                   [c](engine::Vec2 q) {
                     return Painter::Shade(c, 1.35f - std::min(1.0f, glm::length(q - engine::Vec2(46)) / 110));
                   });
    }
  });
}

void RegisterMeshes() {
  Resources::RegisterGenerator<Mesh>("Mesh/Sphere", [] { return engine::MeshFactory::Sphere(); });
  Resources::RegisterGenerator<Mesh>("Mesh/Cube", [] { return engine::MeshFactory::Box(); });
  Resources::RegisterGenerator<Mesh>("Mesh/RoundedCube", [] { return engine::MeshFactory::RoundedBox(); });
  Resources::RegisterGenerator<Mesh>("Mesh/NumberedCube", [] { return MeshArt::NumberedCube(); });
  Resources::RegisterGenerator<Mesh>("Mesh/Quad", [] { return engine::MeshFactory::Quad(); });
  Resources::RegisterGenerator<Mesh>("Mesh/Plane", [] { return engine::MeshFactory::Plane(); });
  Resources::RegisterGenerator<Mesh>("Mesh/Cylinder", [] { return engine::MeshFactory::Cylinder(); });
  Resources::RegisterGenerator<Mesh>("Mesh/Torus", [] { return engine::MeshFactory::Torus(); });
  Resources::RegisterGenerator<Mesh>("Cube/cube_yj2048", [] { return MeshArt::CrownedCube(); });
  Resources::RegisterFolderGenerator<Mesh>("Cube/Ball/", [](std::string_view n) { return BallLooks::Mesh(n); });
}

void RegisterNumbers() {
  for (int level = 1; level <= NumberArt::kLevels; ++level) {
    const std::string text = NumberArt::LevelText(level);
    Resources::RegisterGenerator<Texture>("Textures/ballNum/" + text, [text] { return NumberArt::NumberTexture(text); });
    Resources::RegisterGenerator<Texture>(game::ClassicPalette::TexturePath(level),
                                          [level] { return NumberArt::ClassicFaceTexture(level); });
    char name[8];
    std::snprintf(name, sizeof name, "%03d", level - 1);
    Resources::RegisterGenerator<Sprite>(std::string("Textures/fu/") + name,
                                         [level] { return NumberArt::FaceSprite(level); });
  }
  Resources::RegisterGenerator<Texture>("Textures/Eff/jianshe/1_00000", [] { return SplashBlot(); });
}

void RegisterSkinsAndIcons() {
  Resources::RegisterFolderGenerator<Sprite>("Textures/skin/", [](std::string_view n) { return FieldSkins::Background(n); });
  // Asks for the sprite of the same path and shares its texture instead of building another; null
  // when no sprite comes back.
  Resources::RegisterFolderGenerator<Texture>("Textures/skin/", [](std::string_view n) {
    // The shop plank wears the same picture; the sprite owns it.
    Sprite* s = Resources::Load<Sprite>("Textures/skin/" + std::string(n));
    return s ? s->ownedTexture : nullptr;
  });
  // The gold shop's tiles: "icon_" + the look's own name.
  Resources::RegisterFolderGenerator<Sprite>("Textures/shop/", [](std::string_view n) {
    // A name with skin in it is a field background, the rest are ball looks; the tile's full name
    // is passed on.
    return n.find("skin") != std::string_view::npos ? FieldSkins::Icon(n) : BallLooks::Icon(n);
  });
  Resources::RegisterFolderGenerator<Sprite>("Textures/Bounce/Shop/ShopIcon/", [](std::string_view n) { return ShopIcon(n); });
  Resources::RegisterFolderGenerator<Sprite>("Textures/Bounce/Pattern/", [](std::string_view n) {
    const Color base = PanelArt::ColorForName(n, 0.3f, 0.85f);
    return PanelArt::PatternSprite(256, 256, PatternForName(n), base, Painter::Shade(base, 1.35f));
  });
  // The return type is spelled out because the branches return both a texture and nullptr, which
  // can't be deduced together.
  Resources::RegisterFolderGenerator<Texture>("Textures/BounceColor/", [](std::string_view n) -> std::shared_ptr<Texture> {
    if (n == "color") return Rainbow(64, 256);
    for (const auto& [colour, rgb] : kBounceColors) {
      const std::string_view prefix(colour);
      // Longest names first would matter only for prefixes of one another; none of ours are.
      if (n.size() > prefix.size() && n.substr(0, prefix.size()) == prefix) {
        // Blue3 becomes the blue base with skin 3, whose digit picks Stars.
        return BounceBallTexture(Color::FromBytes(rgb[0], rgb[1], rgb[2]), n.substr(prefix.size()));
      }
    }
    // Reached by names such as Blue with no skin after it.
    return nullptr;
  });
  // Prize pictures by meaning: the smoke ball is the rainbow "万能" ball, the heavy ball is iron.
  Resources::RegisterGenerator<Sprite>("Textures/Bounce/游戏中/Boom", [] { return IconArt::Make(Icon::Bomb); });
  Resources::RegisterGenerator<Sprite>("Textures/Bounce/游戏中/RainbowBall", [] { return IconArt::Make(Icon::SmokeBall); });
  Resources::RegisterGenerator<Sprite>("Textures/coin", [] { return IconArt::Make(Icon::Coin); });
  Resources::RegisterGenerator<Sprite>("Textures/ShuffleBallIcon", [] { return IconArt::Make(Icon::SmokeBall); });
  Resources::RegisterGenerator<Sprite>("Textures/JokerBallIcon", [] { return IconArt::Make(Icon::HeavyBall); });
  Resources::RegisterFolderGenerator<Sprite>("Textures/Icons/", [](std::string_view n) -> std::shared_ptr<Sprite> {
    Icon icon;
    // icon has no value until FromName succeeds, so it is read in that branch alone; an unknown
    // name gives null.
    return IconArt::FromName(n, &icon) ? IconArt::Make(icon) : nullptr;
  });
}

}  // namespace

// Has to run before code loads these paths. The three calls don't depend on each other: the skin
// texture's lookup of its sprite sits inside a generator and not in the registration.
void RegisterArt() {
  RegisterMeshes();
  RegisterNumbers();
  RegisterSkinsAndIcons();
}

}  // namespace content

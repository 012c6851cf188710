/*
 * Draws the game's square icons from simple shapes. Draw creates a transparent texture and defers
 * a switch that calls one small painter per icon; Make wraps the result in a sprite, and FromName
 * turns a text name into the enum value. Each painter takes the side length s and places its
 * shapes at fractions of it, so the icons scale to any size. Shapes cover those drawn before them,
 * so the order of the calls is the layering.
 */
#include "content/art/IconArt.h"

#include <cmath>

#include "content/art/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

const Color kGold = Color::FromBytes(255, 200, 40);
const Color kGoldDark = Color::FromBytes(200, 120, 10);
const Color kRed = Color::FromBytes(230, 45, 40);
const Color kRedDark = Color::FromBytes(160, 20, 25);
const Color kWood = Color::FromBytes(170, 95, 40);
const Color kWhite = Color::White();

void Coin(Painter& p, float s) {
  p.FillCircle({s / 2, s / 2}, s * 0.46f, kGoldDark);
  // The face sits 2% higher than the dark disc and is smaller, so the rim shows about 2% of the
  // side at the top and 6% at the bottom, like a thick edge.
  p.FillCircle({s / 2, s / 2 - s * 0.02f}, s * 0.42f, kGold);
  p.FillRing({s / 2, s / 2 - s * 0.02f}, s * 0.32f, s * 0.04f, kGoldDark);
  p.FillStar({s / 2, s / 2 - s * 0.02f}, s * 0.2f, s * 0.09f, 5, kGoldDark);
}

void RedPacket(Painter& p, float s) {
  p.FillRoundedRect(s * 0.18f, s * 0.08f, s * 0.64f, s * 0.84f, s * 0.08f, kRed);
  // Flap.
  p.FillSdf(
      [=](Vec2 q) {
        // An ellipse centred on the packet's top edge and as wide as the packet. Its lowest point
        // is 0.08 + 0.34 = 0.42 of the side, exactly where the gold seal is centred. Multiplying
        // by s * 0.2 turns the unitless value into a rough pixel distance.
        const float e = glm::length((q - Vec2(s / 2, s * 0.08f)) / Vec2(s * 0.32f, s * 0.34f)) - 1;
        return std::max(e * s * 0.2f, q.y - s * 0.42f);
      },
      kRedDark);
  p.FillCircle({s / 2, s * 0.42f}, s * 0.12f, kGold);
  p.FillCircle({s / 2, s * 0.42f}, s * 0.07f, kGoldDark);
}

void Key(Painter& p, float s) {
  p.FillRing({s * 0.32f, s * 0.38f}, s * 0.16f, s * 0.1f, kGold);
  p.FillCapsule({s * 0.42f, s * 0.5f}, {s * 0.8f, s * 0.82f}, s * 0.055f, kGold);
  p.FillCapsule({s * 0.66f, s * 0.7f}, {s * 0.58f, s * 0.8f}, s * 0.045f, kGold);
  p.FillCapsule({s * 0.76f, s * 0.78f}, {s * 0.68f, s * 0.88f}, s * 0.045f, kGold);
}

void Chest(Painter& p, float s) {
  p.FillRoundedRect(s * 0.1f, s * 0.42f, s * 0.8f, s * 0.46f, s * 0.05f, kWood);
  p.FillRoundedRect(s * 0.1f, s * 0.16f, s * 0.8f, s * 0.3f, s * 0.14f, Painter::Shade(kWood, 1.2f));
  // Lies over the join: the body starts at 0.42 and the lid ends at 0.46, and this strip covers
  // 0.40 to 0.46. The straps and lock come later so that they run across it.
  p.FillRect(s * 0.1f, s * 0.4f, s * 0.8f, s * 0.06f, kGoldDark);
  p.FillRect(s * 0.26f, s * 0.16f, s * 0.07f, s * 0.72f, kGold);
  p.FillRect(s * 0.67f, s * 0.16f, s * 0.07f, s * 0.72f, kGold);
  p.FillRoundedRect(s * 0.43f, s * 0.38f, s * 0.14f, s * 0.18f, s * 0.03f, kGold);
}

void SmokeBall(Painter& p, float s) {
  // The "万能" ball: a rainbow disc.
  const Vec2 c(s / 2, s / 2);
  const float r = s * 0.45f;
  p.FillShadedCircle(c, r, [=](Vec2 q) {
    // Maps the angle from -pi..pi to 0..1, then to six colour sectors, with k the position inside
    // a sector. For a = 0.25, h is 1.5 and k is 0.5, giving {0.5, 1, 0}.
    const float a = std::atan2(q.y - c.y, q.x - c.x) / 6.2831853f + 0.5f;
    const float h = a * 6;
    const float k = h - std::floor(h);
    Color col;
    // The remainder handles a = 1, where h is 6: it wraps to sector 0, whose start is the same red
    // that sector 5 ends on, so no seam shows.
    switch (static_cast<int>(h) % 6) {
      case 0: col = {1, k, 0}; break;
      case 1: col = {1 - k, 1, 0}; break;
      case 2: col = {0, 1, k}; break;
      case 3: col = {0, 1 - k, 1}; break;
      case 4: col = {k, 0, 1}; break;
      default: col = {1, 0, 1 - k}; break;
    }
    const float d = glm::length(q - c) / r;
    // White in the middle, reaching the full hue at about 71% of the radius.
    return Painter::Lerp(Color(1, 1, 1), col, std::min(1.0f, d * 1.4f));
  });
  p.FillCircle({s * 0.38f, s * 0.34f}, s * 0.09f, Color(1, 1, 1, 0.7f));
}

void HeavyBall(Painter& p, float s) {
  const Vec2 c(s / 2, s / 2);
  const float r = s * 0.45f;
  p.FillShadedCircle(c, r, [=](Vec2 q) {
    // Measured from a highlight up and to the left of the centre. At s = 100 the far rim is about
    // 66 pixels away out of 67.5, so it comes out almost fully dark.
    const float d = glm::length(q - Vec2(s * 0.36f, s * 0.34f)) / (r * 1.5f);
    return Painter::Lerp(Color(0.75f, 0.77f, 0.8f), Color(0.15f, 0.16f, 0.19f), std::min(1.0f, d));
  });
  p.FillRing(c, r * 0.98f, s * 0.03f, Color(0.1f, 0.1f, 0.12f));
}

void Padlock(Painter& p, float s) {
  p.FillRing({s / 2, s * 0.4f}, s * 0.2f, s * 0.08f, Color(0.6f, 0.62f, 0.66f));
  // Drawn after the ring so that it hides the lower part, leaving only an arch as the shackle.
  p.FillRoundedRect(s * 0.2f, s * 0.42f, s * 0.6f, s * 0.48f, s * 0.07f, kGold);
  p.FillCircle({s / 2, s * 0.6f}, s * 0.07f, kGoldDark);
  p.FillRect(s * 0.47f, s * 0.6f, s * 0.06f, s * 0.16f, kGoldDark);
}

void Video(Painter& p, float s) {
  p.FillRoundedRect(s * 0.06f, s * 0.2f, s * 0.88f, s * 0.6f, s * 0.16f, Color::FromBytes(255, 120, 30));
  p.FillPolygon({{s * 0.4f, s * 0.32f}, {s * 0.68f, s * 0.5f}, {s * 0.4f, s * 0.68f}}, kWhite);
}

void Bomb(Painter& p, float s) {
  p.FillCircle({s * 0.46f, s * 0.56f}, s * 0.36f, Color(0.13f, 0.13f, 0.16f));
  p.FillCircle({s * 0.36f, s * 0.46f}, s * 0.08f, Color(1, 1, 1, 0.5f));
  p.FillRoundedRect(s * 0.56f, s * 0.12f, s * 0.16f, s * 0.16f, s * 0.03f, Color(0.3f, 0.3f, 0.34f));
  p.FillStar({s * 0.76f, s * 0.12f}, s * 0.1f, s * 0.04f, 6, Color::FromBytes(255, 160, 20));
}

void Gift(Painter& p, float s) {
  p.FillRoundedRect(s * 0.14f, s * 0.4f, s * 0.72f, s * 0.5f, s * 0.04f, kRed);
  p.FillRoundedRect(s * 0.1f, s * 0.28f, s * 0.8f, s * 0.16f, s * 0.04f, Painter::Shade(kRed, 1.15f));
  // The ribbon spans 0.28 to 0.90, the lid and the body together, so it must follow both.
  p.FillRect(s * 0.44f, s * 0.28f, s * 0.12f, s * 0.62f, kGold);
  p.FillCircle({s * 0.38f, s * 0.22f}, s * 0.1f, kGold);
  p.FillCircle({s * 0.62f, s * 0.22f}, s * 0.1f, kGold);
}

void Cross(Painter& p, float s) {
  // Black at 35% opacity, so whatever lies behind the icon still shows through the disc.
  p.FillCircle({s / 2, s / 2}, s * 0.46f, Color(0, 0, 0, 0.35f));
  p.FillCapsule({s * 0.32f, s * 0.32f}, {s * 0.68f, s * 0.68f}, s * 0.06f, kWhite);
  p.FillCapsule({s * 0.68f, s * 0.32f}, {s * 0.32f, s * 0.68f}, s * 0.06f, kWhite);
}

void Tick(Painter& p, float s) {
  p.FillCircle({s / 2, s / 2}, s * 0.46f, Color::FromBytes(60, 190, 80));
  p.FillCapsule({s * 0.28f, s * 0.52f}, {s * 0.44f, s * 0.68f}, s * 0.06f, kWhite);
  // Starts at the point where the first stroke ends, so the two round ends merge into one corner.
  p.FillCapsule({s * 0.44f, s * 0.68f}, {s * 0.74f, s * 0.34f}, s * 0.06f, kWhite);
}

}  // namespace

std::shared_ptr<engine::Texture> IconArt::Draw(Icon icon, int size) {
  auto tex = std::make_shared<engine::Texture>(size, size, Color(1, 1, 1, 0));
  // Icon and size are captured by value because the painting may run after this call has returned.
  // The switch has no default, so a new icon needs its own case or its texture stays blank.
  tex->PaintLater([icon, size](engine::Texture& t) {
    Painter p(t);
    const float s = static_cast<float>(size);
    switch (icon) {
      case Icon::Coin: Coin(p, s); break;
      case Icon::RedPacket: RedPacket(p, s); break;
      case Icon::Key: Key(p, s); break;
      case Icon::Chest: Chest(p, s); break;
      case Icon::SmokeBall: SmokeBall(p, s); break;
      case Icon::HeavyBall: HeavyBall(p, s); break;
      case Icon::Padlock: Padlock(p, s); break;
      case Icon::VideoBadge: Video(p, s); break;
      case Icon::Bomb: Bomb(p, s); break;
      case Icon::Gift: Gift(p, s); break;
      case Icon::Cross: Cross(p, s); break;
      case Icon::Tick: Tick(p, s); break;
      case Icon::Star: p.FillStar({s / 2, s * 0.53f}, s * 0.46f, s * 0.2f, 5, kGold); break;
    }
  });
  return tex;
}

std::shared_ptr<engine::Sprite> IconArt::Make(Icon icon, int size) { return engine::Sprite::FromOwnedTexture(Draw(icon, size)); }

// The match is exact and case-sensitive. On success it writes through out, which must not be null;
// on failure out is left untouched, so callers have to check the result before using it.
bool IconArt::FromName(std::string_view name, Icon* out) {
  static const std::pair<const char*, Icon> kNames[] = {
      {"coin", Icon::Coin},           {"redpacket", Icon::RedPacket}, {"key", Icon::Key},
      {"chest", Icon::Chest},         {"smokeball", Icon::SmokeBall}, {"heavyball", Icon::HeavyBall},
      {"padlock", Icon::Padlock},     {"video", Icon::VideoBadge},    {"bomb", Icon::Bomb},
      {"gift", Icon::Gift},           {"cross", Icon::Cross},         {"tick", Icon::Tick},
      {"star", Icon::Star}};
  for (const auto& [n, i] : kNames) {
    if (name == n) {
      *out = i;
      return true;
    }
  }
  return false;
}

}  // namespace content

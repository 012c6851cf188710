#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace content {

enum class Icon { Coin, RedPacket, Key, Chest, SmokeBall, HeavyBall, Padlock, VideoBadge, Bomb, Gift, Cross, Tick, Star };

// Pictures drawn from shapes, square, on transparent ground.
class IconArt {
 public:
  static std::shared_ptr<engine::Texture> Draw(Icon icon, int size = 128);
  static std::shared_ptr<engine::Sprite> Make(Icon icon, int size = 128);
  // "coin", "redpacket", "key", "chest", "smokeball", "heavyball", "padlock", "video", "bomb", "gift",
  // "cross", "tick", "star"; false for any other name.
  static bool FromName(std::string_view name, Icon* out);
};

}  // namespace content

#pragma once

namespace engine {
struct Sprite;
}

namespace content {

// Red-packet faces and the rain's falling packet, drawn once and kept by the resource registry.
class RedPacketWidgets {
 public:
  // caption: "红包", "升级红包", "新手大红包".
  static engine::Sprite* Face(const char* key, const char* caption);
  static engine::Sprite* Rays();
};

}  // namespace content

#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace content {

// The program's icon: a "2" merging into a "4" on a rounded blue tile, square, on transparent ground.
// The same picture is the window's icon and, painted at build time, the desktop's.
class AppIconArt {
 public:
  static std::shared_ptr<engine::Texture> Draw(int size);
};

}  // namespace content

#pragma once

#include <string>

namespace engine {

// What the browser page's tests may ask of the running game, from JavaScript (nm_probe_center).
class PageProbe {
 public:
  // "x y": the centre of the shown UI object at PATH in drawable pixels from the canvas's top-left
  // corner; empty when there is no such object or it is not shown.
  static std::string Center(const std::string& path);
};

}  // namespace engine

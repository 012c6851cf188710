#pragma once

#include <string>

namespace engine {

// What the browser page's tests may ask of the running game, from JavaScript (nm_probe_center).
class PageProbe {
 public:
  // "x y": the centre of the UI object at PATH in drawable pixels from the canvas's top-left corner;
  // empty when there is no such object or a player could not see it, or, for a control, press it there.
  static std::string Center(const std::string& path);
};

}  // namespace engine

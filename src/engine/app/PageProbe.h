#pragma once

#include <string>

namespace engine {

// What the browser page's tests may ask of the running game, from JavaScript (nm_probe_center,
// nm_probe_show_text).
class PageProbe {
 public:
  // "x y": the centre of the UI object at PATH in drawable pixels from the canvas's top-left corner;
  // empty when there is no such object or a player could not see it, or, for a control, press it there.
  static std::string Center(const std::string& path);
  // Puts TEXT on the UI Text at PATH, as a name arriving at run time would be put there; "x y w h": the
  // Text's rectangle in drawable pixels from the canvas's top-left corner. Empty when there is no Text
  // at PATH that a player could see.
  static std::string ShowText(const std::string& path, const std::string& text);
};

}  // namespace engine

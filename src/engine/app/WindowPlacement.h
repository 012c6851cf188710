#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Where the desktop window stands: its size, place and fullscreen state, kept in prefs.json so the next
// run opens where the player left it, and the first window's size.
struct WindowPlacement {
  struct Area {
    int x = 0, y = 0, w = 0, h = 0;
  };

  Area rect;  // the windowed rectangle (screen pixels); w == 0: none kept
  bool fullscreen = false;

  static WindowPlacement Load();
  // The settings keys the placement is kept under.
  static bool OwnsPrefsKey(std::string_view key);
  void Save() const;

  // The largest 9:16 window inside a display's usable area that leaves room for a title bar (scaled by
  // the display's dpi), never below a playable minimum.
  static Area FirstWindow(const Area& usable, float dpiScale);
  // True when the kept rectangle still lies on one of the displays (a monitor may have gone).
  static bool Fits(const Area& rect, const std::vector<Area>& displays);

  static constexpr int kMinWidth = 180, kMinHeight = 320;
};

}  // namespace engine

#include "engine/app/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Prefs.h"

namespace engine {

namespace {
constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kW = "windowW";
constexpr const char* kH = "windowH";
constexpr const char* kFullscreen = "windowFullscreen";
}  // namespace

bool WindowPlacement::OwnsPrefsKey(std::string_view key) {
  for (std::string_view k : {kX, kY, kW, kH, kFullscreen}) {
    if (key == k) return true;
  }
  return false;
}

WindowPlacement WindowPlacement::Load() {
  WindowPlacement p;
  p.fullscreen = Prefs::GetInt(kFullscreen, 0) != 0;
  if (Prefs::HasKey(kW) && Prefs::HasKey(kH)) {
    p.rect = {Prefs::GetInt(kX, 0), Prefs::GetInt(kY, 0), Prefs::GetInt(kW, 0), Prefs::GetInt(kH, 0)};
    if (p.rect.w < kMinWidth || p.rect.h < kMinHeight) p.rect = {};
  }
  return p;
}

void WindowPlacement::Save() const {
  if (rect.w >= kMinWidth && rect.h >= kMinHeight) {
    Prefs::SetInt(kX, rect.x);
    Prefs::SetInt(kY, rect.y);
    Prefs::SetInt(kW, rect.w);
    Prefs::SetInt(kH, rect.h);
  }
  Prefs::SetInt(kFullscreen, fullscreen ? 1 : 0);
}

WindowPlacement::Area WindowPlacement::FirstWindow(const Area& usable, float dpiScale) {
  const float scale = std::isfinite(dpiScale) && dpiScale > 0 ? std::clamp(dpiScale, 1.0f, 4.0f) : 1.0f;
  // Room for the title bar and the frame the window manager adds around the usable area.
  const int titleBar = static_cast<int>(std::lround(40 * scale));
  const int frame = static_cast<int>(std::lround(8 * scale));
  int h = std::min(usable.h - titleBar - frame, (usable.w - 2 * frame) * 16 / 9);
  h = std::max(h, kMinHeight);
  const int w = h * 9 / 16;
  return {usable.x + (usable.w - w) / 2, usable.y + titleBar + std::max(0, (usable.h - titleBar - h) / 2), w, h};
}

bool WindowPlacement::Fits(const Area& r, const std::vector<Area>& displays) {
  if (r.w < kMinWidth || r.h < kMinHeight) return false;
  for (const Area& d : displays) {
    if (r.x >= d.x && r.y >= d.y && r.x + r.w <= d.x + d.w && r.y + r.h <= d.y + d.h) return true;
  }
  return false;
}

}  // namespace engine

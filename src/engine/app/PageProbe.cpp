#include "engine/app/PageProbe.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventSystem.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

std::string PageProbe::Center(const std::string& path) {
  GameObject* go = GameObject::FindPath(path);
  if (!go || !go->activeInHierarchy()) return "";
  // Game pixels from the bottom-left of the game area, to canvas pixels from the top-left.
  const Vec2 c = UIEventSystem::ScreenCenterOf(*go);
  const float x = c.x + static_cast<float>(Screen::x());
  const float y = static_cast<float>(Screen::drawableHeight()) - (c.y + static_cast<float>(Screen::y()));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", static_cast<double>(x), static_cast<double>(y));
  return buf;
}

}  // namespace engine

#if defined(__EMSCRIPTEN__)
extern "C" EMSCRIPTEN_KEEPALIVE const char* nm_probe_center(const char* path) {
  static std::string answer;
  answer = engine::PageProbe::Center(path ? path : "");
  return answer.c_str();
}
#endif

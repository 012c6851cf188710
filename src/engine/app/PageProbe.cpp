#include "engine/app/PageProbe.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {

namespace {
// Below this a control has faded out of a player's sight.
constexpr float kSeenAlpha = 0.1f;
}  // namespace

std::string PageProbe::Center(const std::string& path) {
  GameObject* go = GameObject::FindPath(path);
  if (!go || !go->activeInHierarchy() || !go->GetComponent<RectTransform>()) return "";
  // Shown means what a player's tap would meet: seen (not faded out), inside the game area, on top at its
  // centre, and taking the tap when it is a control.
  if (CanvasGroup::EffectiveAlpha(*go) < kSeenAlpha || !CanvasGroup::BlocksRaycasts(*go)) return "";
  for (Canvas* canvas : Canvas::RootCanvases()) canvas->RefreshSize();
  const Vec2 c = UIEventSystem::ScreenCenterOf(*go);
  if (c.x < 0 || c.y < 0 || c.x > static_cast<float>(Screen::width()) || c.y > static_cast<float>(Screen::height())) {
    return "";
  }
  if (auto* control = go->GetComponent<Selectable>()) {
    const Graphic* hit = UIEventSystem::RaycastAt(c);
    if (!hit) return "";
    const Transform& ht = hit->transform();
    if (!ht.IsChildOf(&go->transform()) && !go->transform().IsChildOf(&ht)) return "";
    if (!control->IsInteractable() || !CanvasGroup::AllowsInteraction(*go)) return "";
  }
  // Game pixels from the bottom-left of the game area, to canvas pixels from the top-left.
  const float x = c.x + static_cast<float>(Screen::x());
  const float y = static_cast<float>(Screen::drawableHeight()) - (c.y + static_cast<float>(Screen::y()));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", static_cast<double>(x), static_cast<double>(y));
  return buf;
}

std::string PageProbe::ShowText(const std::string& path, const std::string& text) {
  GameObject* go = GameObject::FindPath(path);
  Text* label = go && go->activeInHierarchy() ? go->GetComponent<Text>() : nullptr;
  auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!label || !rt || CanvasGroup::EffectiveAlpha(*go) < kSeenAlpha) return "";
  label->text = text;
  for (Canvas* canvas : Canvas::RootCanvases()) canvas->RefreshSize();
  Vec3 corners[4];
  rt->GetWorldCorners(corners);
  Vec2 lo(1e9f), hi(-1e9f);
  for (const Vec3& c : corners) {
    const Vec2 s = Canvas::CanvasToScreen({c.x, c.y});
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  const float x = lo.x + static_cast<float>(Screen::x());
  const float y = static_cast<float>(Screen::drawableHeight()) - (hi.y + static_cast<float>(Screen::y()));
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f %.1f", static_cast<double>(x), static_cast<double>(y),
                static_cast<double>(hi.x - lo.x), static_cast<double>(hi.y - lo.y));
  return buf;
}

}  // namespace engine

#if defined(__EMSCRIPTEN__)
extern "C" EMSCRIPTEN_KEEPALIVE const char* nm_probe_center(const char* path) {
  static std::string answer;
  answer = engine::PageProbe::Center(path ? path : "");
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* nm_probe_show_text(const char* path, const char* text) {
  static std::string answer;
  answer = engine::PageProbe::ShowText(path ? path : "", text ? text : "");
  return answer.c_str();
}
#endif

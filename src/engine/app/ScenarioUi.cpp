#include "engine/app/ScenarioUi.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

bool ScenarioUi::Click(GameObject& go, std::string* error) { return UIEventSystem::Click(go, error); }

bool ScenarioUi::TapPoint(GameObject& go, Vec2* px, std::string* error) {
  auto fail = [&](const std::string& why) {
    *error = UIEventSystem::PathOf(go) + ": " + why;
    return false;
  };
  if (!go.activeInHierarchy()) return fail("inactive");
  if (!go.GetComponent<RectTransform>()) return fail("not a UI object");
  if (CanvasGroup::EffectiveAlpha(go) <= 0) return fail("hidden (canvas group alpha 0)");
  for (Canvas* c : Canvas::RootCanvases()) c->RefreshSize();
  *px = UIEventSystem::ScreenCenterOf(go);
  Graphic* g = UIEventSystem::RaycastAt(*px);
  if (!g) return fail("nothing to hit at its centre");
  const Transform& ht = g->transform();
  if (!ht.IsChildOf(&go.transform()) && !go.transform().IsChildOf(&ht)) {
    return fail("covered by " + UIEventSystem::PathOf(g->gameObject()));
  }
  return true;
}

std::optional<std::string> ScenarioUi::Read(GameObject& go, const std::string& prop, std::string* error) {
  if (prop == "text") {
    if (auto* t = go.GetComponent<Text>()) return t->text;
    // The object's own Text wins; only without one does a child's answer, as with a button and its
    // label.
    if (auto* t = go.GetComponentInChildren<Text>(true)) return t->text;
    *error = go.name + " has no text";
    return std::nullopt;
  }
  if (prop == "alpha") return Format::General(CanvasGroup::EffectiveAlpha(go));
  if (prop == "interactable") {
    // An object inactive in the hierarchy reads "false" without asking UI::IsInteractable.
    return std::string(go.activeInHierarchy() && UI::IsInteractable(go) ? "true" : "false");
  }
  if (prop == "fill") {
    if (auto* img = go.GetComponent<Image>()) return Format::General(img->fillAmount);
    *error = go.name + " has no image";
    return std::nullopt;
  }
  *error = "unknown property " + prop + " (text, active, alpha, interactable, fill)";
  return std::nullopt;
}

}  // namespace engine

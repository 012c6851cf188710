/*
 * Reads one UI object's state for a scenario as text, and hands clicks straight to UIEventSystem.
 * A failed Read returns nullopt and writes its reason through error unchecked, so the caller must
 * pass a string.
 */
#include "engine/app/ScenarioUi.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

bool ScenarioUi::Click(GameObject& go, std::string* error) { return UIEventSystem::Click(go, error); }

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

/*
 * Builds UI objects in code by layering small steps: the Create functions make an object with a
 * RectTransform, and the Add functions put a component on an existing object. The Create functions
 * for images, texts and buttons go through the matching Add functions, so both ways give the same
 * setup. Visibility is handled through a CanvasGroup, which leaves the object itself active.
 */
#include "engine/ui/UI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

GameObject* UI::CreateCanvas(std::string name) {
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<RectTransform>();
  Canvas* c = go->AddComponent<Canvas>();
  c->RefreshSize();  // sized now, so children laid out before Awake see the screen
  return go;
}

GameObject* UI::CreateRect(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size) {
  // Without a parent the object is created with a null parent transform.
  GameObject* go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
  RectTransform* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPos);
  return go;
}

GameObject* UI::CreateStretched(std::string name, GameObject* parent, Vec2 insetMin, Vec2 insetMax) {
  // The default position and size given here are only placeholders until Stretch sets the rect
  // from the insets.
  GameObject* go = CreateRect(std::move(name), parent);
  go->GetComponent<RectTransform>()->Stretch(insetMin, insetMax);
  return go;
}

Image* UI::CreateImage(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size, Color color,
                       Sprite* sprite) {
  return AddImage(CreateRect(std::move(name), parent, anchoredPos, size), color, sprite);
}

Text* UI::CreateText(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size, std::string text,
                     int fontSize, Color color, TextAnchor alignment) {
  return AddText(CreateRect(std::move(name), parent, anchoredPos, size), std::move(text), fontSize, color,
                 alignment);
}

Button* UI::CreateButton(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size, Color color,
                         std::string label, int fontSize) {
  // The image must exist before AddButton runs, since AddButton looks for a Graphic on the same
  // object to tint.
  Image* img = CreateImage(std::move(name), parent, anchoredPos, size, color);
  Button* b = AddButton(&img->gameObject());
  if (!label.empty()) {
    Text* t = AddText(CreateStretched("Text", &img->gameObject()), std::move(label), fontSize);
    // The label covers the whole button; taking it out of raycasts lets the pointer hit the image
    // beneath.
    t->raycastTarget = false;
  }
  return b;
}

// The Add functions call this first, so they also work on an object that has no RectTransform yet.
RectTransform* UI::Rect(GameObject* go) {
  RectTransform* rt = go->GetComponent<RectTransform>();
  return rt ? rt : go->AddComponent<RectTransform>();
}

Image* UI::AddImage(GameObject* go, Color color, Sprite* sprite) {
  Rect(go);
  Image* img = go->AddComponent<Image>();
  img->color = color;
  img->sprite = sprite;
  return img;
}

Text* UI::AddText(GameObject* go, std::string text, int fontSize, Color color, TextAnchor alignment) {
  Rect(go);
  Text* t = go->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  return t;
}

Button* UI::AddButton(GameObject* go, std::function<void()> onClick) {
  Rect(go);
  Button* b = go->AddComponent<Button>();
  b->targetGraphic = go->GetComponent<Graphic>();
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

Toggle* UI::AddToggle(GameObject* go, bool isOn) {
  Rect(go);
  Toggle* t = go->AddComponent<Toggle>();
  t->targetGraphic = go->GetComponent<Graphic>();
  // Sets the starting value without raising onValueChanged. The check mark and the group are left
  // for the caller to assign.
  t->SetIsOnWithoutNotify(isOn);
  return t;
}

CanvasGroup* UI::AddGroup(GameObject* go, bool shown) {
  CanvasGroup* g = go->AddComponent<CanvasGroup>();
  SetShown(g, shown);
  return g;
}

void UI::SetShown(CanvasGroup* g, bool shown) {
  g->alpha = shown ? 1.0f : 0.0f;
  // Changed together with alpha: hit testing skips the whole subtree of a group that does not
  // block, whereas alpha alone would leave invisible controls taking the pointer.
  g->blocksRaycasts = shown;
}

void UI::SetAnchors(GameObject* go, Vec2 min, Vec2 max) { Rect(go)->SetAnchors(min, max); }
void UI::SetPivot(GameObject* go, Vec2 pivot) { Rect(go)->SetPivot(pivot); }

float UI::EffectiveAlpha(const GameObject& go) { return CanvasGroup::EffectiveAlpha(go); }

bool UI::IsInteractable(const GameObject& go) {
  // Checked before looking for a control, so that a plain image or text under a blocked group also
  // reports false.
  if (!go.activeInHierarchy() || !CanvasGroup::AllowsInteraction(go)) return false;
  // Only a Selectable on go itself is asked, so a label inside a disabled button does not report
  // the button's state.
  if (const Selectable* s = go.GetComponent<Selectable>()) return s->IsInteractable();
  return true;
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
struct Sprite;

// Short builders for laying out panels in code. Positions and sizes are canvas units; a new rect is
// centre-anchored in its parent unless stretched.
class UI {
 public:
  // A root canvas filling the screen.
  static GameObject* CreateCanvas(std::string name = "Canvas");
  static GameObject* CreateRect(std::string name, GameObject* parent, Vec2 anchoredPos = {0, 0},
                                Vec2 size = {100, 100});
  // Fills the parent, inset by insetMin (left, bottom) and insetMax (right, top).
  static GameObject* CreateStretched(std::string name, GameObject* parent, Vec2 insetMin = {0, 0},
                                     Vec2 insetMax = {0, 0});
  static Image* CreateImage(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size,
                            Color color = Color::White(), Sprite* sprite = nullptr);
  static Text* CreateText(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size, std::string text,
                          int fontSize = 32, Color color = Color::Black(),
                          TextAnchor alignment = TextAnchor::MiddleCenter);
  // An image with a button on it and, when label is not empty, a stretched child "Text".
  static Button* CreateButton(std::string name, GameObject* parent, Vec2 anchoredPos, Vec2 size,
                              Color color = Color::White(), std::string label = {}, int fontSize = 32);

  static RectTransform* Rect(GameObject* go);  // adds one if missing
  static Image* AddImage(GameObject* go, Color color = Color::White(), Sprite* sprite = nullptr);
  static Text* AddText(GameObject* go, std::string text, int fontSize = 32, Color color = Color::Black(),
                       TextAnchor alignment = TextAnchor::MiddleCenter);
  static Button* AddButton(GameObject* go, std::function<void()> onClick = {});
  static Toggle* AddToggle(GameObject* go, bool isOn = false);
  // A panel's group: shown = alpha 1 and blocking, hidden = alpha 0 and passing the pointer through.
  static CanvasGroup* AddGroup(GameObject* go, bool shown = true);
  static void SetShown(CanvasGroup* group, bool shown);
  static void SetAnchors(GameObject* go, Vec2 min, Vec2 max);
  static void SetPivot(GameObject* go, Vec2 pivot);

  // What scripts and tests read: the effective group alpha, whether a click would be taken, a fill.
  static float EffectiveAlpha(const GameObject& go);
  static bool IsInteractable(const GameObject& go);
};

}  // namespace engine

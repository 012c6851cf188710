#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Component;
class GameObject;
class Graphic;

// Routes the pointer to the UI once per frame, right after input. The target is the topmost raycast
// target under the pointer: later siblings and their children lie over earlier ones; inactive objects,
// disabled graphics, graphics with raycastTarget off, and everything under a canvas group that does not
// block raycasts are passed through (a group's alpha does not matter). Press, drag, release and click go
// to the nearest handler (Button, Toggle, ScrollRect, PointerEvents) on the target or its ancestors.
class UIEventSystem : public WorldSystem {
 public:
  // The one instance, registered with the current world.
  static UIEventSystem& Get();

  // Pixels the pointer must travel from the press before a drag starts.
  float dragThresholdPixels = 10;

  // The topmost raycast target at a screen position (pixels, origin bottom-left), or null.
  static Graphic* RaycastAt(Vec2 screenPx);
  // Whether the pointer is over a raycast target that blocks it. A press that landed on the UI keeps the
  // answer true until the end of the frame of its release, so a screen that closes on the release never
  // hands that release to the play field behind it.
  static bool IsPointerOverUI();
  // Centre of a UI object's rect in screen pixels.
  static Vec2 ScreenCenterOf(const GameObject& go);
  // Presses and releases at go's centre through the normal routing, at once. Fails (with the reason) when
  // go is inactive, hidden (a group at alpha 0 or not blocking), covered by another object, has nothing
  // that takes a click, or is not interactable.
  static bool Click(GameObject& go, std::string* error = nullptr);
  // "Root/child/…" of an object, for messages.
  static std::string PathOf(const GameObject& go);

  void AfterInput() override;
  void Reset() override;

 private:
  struct PointerState {
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPosition{0, 0};
    Vec2 lastPosition{0, 0};
    Ref<Component> press;
    Ref<Component> drag;
  };
  void Press(PointerState& s, Vec2 px);
  void Move(PointerState& s, Vec2 px);
  void Release(PointerState& s, Vec2 px);

  PointerState mouse_;
  PointerState synthetic_;
  bool registered_ = false;
  int overFrame_ = -1;
  Vec2 overPos_{0, 0};
  bool overResult_ = false;
  bool pressOnUI_ = false;
  int pressOnUIUntilFrame_ = -1;  // the release frame of a press on the UI (-1: still held or none)
};

// The question the play controllers ask before taking a press as a move in the game.
bool IsPointerOverUI();

}  // namespace engine

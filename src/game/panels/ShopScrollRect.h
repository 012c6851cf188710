#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ScrollRect;
class Toggle;
}  // namespace engine

namespace game {

// Turns a plain horizontal scroll view into a paged one: let go and it eases onto the nearest page.
// Besides dragging, the left/right arrow keys and the mouse wheel turn the pages while the view is shown.
class ShopScrollRect : public engine::Component {
 public:
  engine::ScrollRect* scrollRect = nullptr;  // found on this object at start when not set
  float smoothing = 4;
  std::vector<float> pageArray = {0, 1};  // normalised horizontal positions of the pages
  std::vector<engine::Toggle*> toggleArray;  // page toggles; may be empty
  float targetHorizontalPosition = 0;
  bool isDraging = false;
  std::function<void()> changeAction;
  std::function<void(int)> changeActionIndex;

  void Awake() override;
  void Start() override;
  void Update() override;

  void MoveToPage(int index);
  void OpenToggle(int index);
  void AddAction(std::function<void()> action) { changeAction = std::move(action); }
  void AddActionIndex(std::function<void(int)> action) { changeActionIndex = std::move(action); }
  bool IsMaxLeft() const { return targetHorizontalPosition == 0; }
  bool IsMaxRight() const { return targetHorizontalPosition == 1; }
  // The page whose position is nearest the target (the lowest index on a tie).
  int CurrentPage() const { return NearestPage(targetHorizontalPosition); }

 private:
  void Bind();
  void BeginDrag();
  void EndDrag();
  // Arrows and wheel: one page at a time, as a settled drag would.
  void TurnPage(int step);
  int NearestPage(float position) const;
  bool ShownToPlayer() const;

  bool bound = false;
};

}  // namespace game

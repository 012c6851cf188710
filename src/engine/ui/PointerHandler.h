#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by UI components that take pointer events. The event system gives a press to the nearest
// press handler on the hit object or its ancestors, and a drag to the nearest drag handler; when a drag
// starts on a different handler than the press, the press is cancelled (no click).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPress() const { return false; }  // down, up, click
  virtual bool HandlesDrag() const { return false; }   // begin, drag, end
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine

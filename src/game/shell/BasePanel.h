#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Base of every main-scene panel. A panel is never deactivated: it shows through its canvas group's
// opacity and pointer blocking, and counts as open when that opacity is exactly 1. It enters the panel
// registry (UIManager::Get) as it wakes.
class BasePanel : public engine::Component {
 public:
  engine::CanvasGroup* group = nullptr;

  void Awake() override;
  virtual void Close();
  virtual void Show();
  bool IsOpen() const;
};

}  // namespace game

#pragma once

#include "engine/ui/UI.h"
#include "game/shell/PanelName.h"

namespace content {

// The object a panel of class T lives on: stretched over the UI root and named after the class, so a
// layout never spells a panel's name.
class PanelObject {
 public:
  template <class T>
  static engine::GameObject* Create(engine::GameObject* uiRoot) {
    return engine::UI::CreateStretched(game::PanelName<T>(), uiRoot);
  }
};

}  // namespace content

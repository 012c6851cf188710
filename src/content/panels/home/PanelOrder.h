#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Where a panel sits among its siblings under the UI root: later in the list draws on top. A panel is
// put right above the highest panel already there that belongs below it, so builders may run in any order.
class PanelOrder {
 public:
  static void Place(engine::GameObject* panel);
};

}  // namespace content

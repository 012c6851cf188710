#pragma once

namespace engine {
class GameObject;
}

namespace game {
class ShopPanel;
class UIManager;
}  // namespace game

namespace content {

// The gold shop of the drop-and-merge modes: its panel under the UI root (set in the panel registry and
// put in its place in the draw order) and its 3D preview scene, far off the field and hidden until the
// shop opens.
game::ShopPanel* BuildShopPanel(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

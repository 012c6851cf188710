#pragma once

namespace engine {
class RectTransform;
}

namespace game {
class ShopPanel;
}

namespace content {

// The shop's 3D preview: two ball pieces above a plank with a backdrop in the chosen skin, and a camera
// that draws them into the panel's window. Built far off the field and hidden; the panel shows it.
void BuildShopScene(game::ShopPanel* panel, engine::RectTransform* window);

}  // namespace content

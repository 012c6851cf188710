#pragma once

namespace engine {
class GameObject;
}

namespace game {
class UIManager;
}

namespace content {

// The cube skins and effects of the stacking mode, for the resource registry.
void RegisterStackingPrefabs();
// The stacking mode's root "dieCubeDemo" (inactive until the home screen opens it) with its controller,
// background, overlay canvas and every view; mainPanel is the main UI root it hides while it runs.
engine::GameObject* BuildStacking(engine::GameObject* mainPanel, game::UIManager* ui);

}  // namespace content

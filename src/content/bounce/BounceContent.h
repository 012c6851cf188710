#pragma once

namespace engine {
class GameObject;
}

namespace game {
class UIManager;
}

namespace content {

// The bounce balls ("BounceBall", "Bounce_Joker", "Bounce_Bomb"), their effects, the number label
// "UI/numItem" and the four board models "bg/board1" … "bg/board4", for the object pool and the board.
void RegisterBouncePrefabs();
// The bounce controller and the table (launcher, goal point, aim line, count text, fireworks, push
// zone), hidden until the bounce mode starts. Returns the table.
engine::GameObject* BuildBounce();
// The six bounce panels under the UI root, set in the registry.
void BuildBouncePanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

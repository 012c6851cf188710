#pragma once

namespace engine {
class GameObject;
}

namespace game {
class GiftPanel;
class TaskFailurePanel;
class TaskInGame;
class UIManager;
}  // namespace game

namespace content {

// The timed merge task's banner over the HUD, its failure screen and the gift box a met goal opens.
game::TaskInGame* BuildTaskInGame(engine::GameObject* uiRoot, game::UIManager* ui);
game::TaskFailurePanel* BuildTaskFailurePanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::GiftPanel* BuildGiftPanel(engine::GameObject* uiRoot, game::UIManager* ui);
// All three.
void BuildTaskPanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

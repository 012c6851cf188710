#pragma once

namespace engine {
class GameObject;
}

namespace game {
class AwardPanel;
class GamePanel;
class OverPanel;
class UIManager;
class UpgradePanel;
}  // namespace game

namespace content {

// The in-game HUD and the screens that end a stretch of play, each laid out under the UI root and set
// in the panel registry. Later builders draw over earlier ones.
game::GamePanel* BuildGamePanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::OverPanel* BuildOverPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::UpgradePanel* BuildUpgradePanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::AwardPanel* BuildAwardPanel(engine::GameObject* uiRoot, game::UIManager* ui);
// All four in draw order (HUD lowest, award screen on top).
void BuildHudPanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

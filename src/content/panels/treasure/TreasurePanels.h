#pragma once

namespace engine {
class GameObject;
}

namespace game {
class RankPanel;
class TreasurePage;
class UIManager;
class strategyPanel;
}  // namespace game

namespace content {

// The treasure page, the dividend ranking and the rules page, each under the UI root, in the registry
// and in its place in the draw order.
game::TreasurePage* BuildTreasurePage(engine::GameObject* uiRoot, game::UIManager* ui);
game::RankPanel* BuildRankPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::strategyPanel* BuildStrategyPanel(engine::GameObject* uiRoot, game::UIManager* ui);
// The HUD's treasure button and its dividend button "upPanel/fhBtn"; needs the HUD and the panels.
void AttachTreasureEntries(game::UIManager* ui);
// All of the above.
void BuildTreasurePanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

#pragma once

namespace engine {
class GameObject;
}

namespace game {
class CashPanel;
class DialPanel;
class SignInPanel;
class SignPanel;
class TurntablePanel;
class UIManager;
}  // namespace game

namespace content {

// The cash-out screen, the lucky wheel, the prize dial, the daily sign panel and the seven-day calendar,
// each under the UI root, in the registry and in its place in the draw order.
game::CashPanel* BuildCashPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::TurntablePanel* BuildTurntablePanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::DialPanel* BuildDialPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::SignPanel* BuildSignPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::SignInPanel* BuildSignInPanel(engine::GameObject* uiRoot, game::UIManager* ui);
// The entries that lead to them on the HUD, the home screen and the wallet; needs those screens built.
void AttachRewardEntries(game::UIManager* ui);
// All of the above.
void BuildRewardPanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

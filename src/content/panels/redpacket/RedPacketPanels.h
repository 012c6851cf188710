#pragma once

namespace engine {
class GameObject;
}

namespace game {
class HBPanel;
class HBRedPanel;
class RedPacketPanel;
class UIManager;
}  // namespace game

namespace content {

// The red-packet screen, the rain screen and the wallet, each under the UI root, in the registry and in
// its place in the draw order.
game::HBPanel* BuildHBPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::HBRedPanel* BuildHBRedPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::RedPacketPanel* BuildRedPacketPanel(engine::GameObject* uiRoot, game::UIManager* ui);
// The HUD's rain button "HBRainBtn" and the motion of the HUD's red packet and guide; needs the HUD.
void AttachRainButton(game::UIManager* ui);
// All of the above.
void BuildRedPacketPanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

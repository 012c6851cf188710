#pragma once

namespace engine {
class GameObject;
}

namespace game {
class BackHomePanel;
class ExitPanel;
class HomePanel;
class PropsPanel;
class SetPanel;
class UIManager;
}  // namespace game

namespace content {

// The home screen, settings, the two questions (quit, back home) and the props shop, each laid out under
// the UI root, set in the panel registry and put in its place in the draw order.
game::HomePanel* BuildHomePanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::SetPanel* BuildSetPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::ExitPanel* BuildExitPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::BackHomePanel* BuildBackHomePanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::PropsPanel* BuildPropsPanel(engine::GameObject* uiRoot, game::UIManager* ui);
// All five.
void BuildHomePanels(engine::GameObject* uiRoot, game::UIManager* ui);

}  // namespace content

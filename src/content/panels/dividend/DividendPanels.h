#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {
class GetColorBallPanel;
class GetColorPanel;
class SynColorPanel;
class UIManager;
}  // namespace game

namespace content {

// The dividend-ball screens: the new ball, the synthesis of five colour pieces, one colour piece.
game::GetColorPanel* BuildGetColorPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::SynColorPanel* BuildSynColorPanel(engine::GameObject* uiRoot, game::UIManager* ui);
game::GetColorBallPanel* BuildGetColorBallPanel(engine::GameObject* uiRoot, game::UIManager* ui);
void BuildDividendPanels(engine::GameObject* uiRoot, game::UIManager* ui);

// The five piece colours, 0 … 4, and their names.
engine::Color PieceColor(int color);
const char* PieceName(int color);

}  // namespace content

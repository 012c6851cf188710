#include "game/panels/dividend/SynColorPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/shell/UIManager.h"

namespace game {

// The list {0, 0, 3, 7} gives {2, 0, 0, 1, 0}: the 7 fails the range check, which also keeps the
// index inside the array.
std::array<int, 5> SynColorPanel::CountColors(const std::vector<int>& pieces) {
  std::array<int, 5> counts{};
  for (int c : pieces) {
    if (c >= 0 && c < 5) ++counts[c];
  }
  return counts;
}

void SynColorPanel::Start() {
  if (hechengBtn) hechengBtn->onClick.AddListener([this] { Hecheng(); });
  if (back) back->onClick.AddListener([this] { Back(); });
}

void SynColorPanel::Show() {
  ShowCaishenNum();
  BasePanel::Show();
}

void SynColorPanel::ShowCaishenNum() {
  const std::array<int, 5> counts = CountColors(GameData::Instance().PlayerInfo().colorBallNum);
  for (int c = 0; c < 5 && poos; ++c) {
    if (c >= poos->childCount()) break;
    engine::Transform* piece = poos->GetChild(c);
    // The label is the third child, so a piece with two children or fewer is skipped.
    if (piece->childCount() <= 2) continue;
    if (auto* t = piece->GetChild(2)->gameObject().GetComponent<engine::Text>()) t->text = std::to_string(counts[c]);
  }
  // Having many pieces is not enough: {4, 3, 2, 1, 0} leaves the button disabled because one
  // colour is missing.
  const bool full = std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 1; });
  if (hechengBtn) hechengBtn->interactable = full;
}

void SynColorPanel::Hecheng() {
  const std::array<int, 5> counts = CountColors(GameData::Instance().PlayerInfo().colorBallNum);
  // A tap that reaches a stale screen still needs the full set.
  if (!std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 1; })) return;
  if (GetColorPanel* got = UIManager::Get<GetColorPanel>()) {
    got->Show();
  } else {
    GameData::Instance().AddColorBall();
  }
  for (int c = 0; c < 5; ++c) GameData::Instance().UseColorBall(c);
  Close();
}

void SynColorPanel::Back() { Close(); }

}  // namespace game

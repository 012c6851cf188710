#pragma once

#include <vector>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// Shown when a bounce grade is passed: pick a gift box to reveal a gold prize, then take it with a video
// or leave it. Leaving resumes the table and opens the timed task or the gift box.
class BounceUpgradePanel : public BasePanel {
 public:
  engine::Button* gather = nullptr;
  engine::Button* close = nullptr;
  std::vector<engine::Button*> giftBtn;
  engine::Text* level = nullptr;
  engine::Text* score = nullptr;
  engine::Text* gold = nullptr;
  engine::GameObject* gift = nullptr;
  engine::GameObject* effect = nullptr;
  engine::GameObject* goldEffect = nullptr;
  int goldNum = 0;

  void Start() override;
  void Show() override;
  void OpenGift();
  void Gather();
  void GatherSucceed();
  void Close() override;
  // The gift's roll range by mode level: [1, 4) up to 10, [2, 6) to 20, [5, 9) to 30, [8, 11) to 50.
  static void RollRange(int modeLevel, int* low, int* highExclusive);

 private:
  void ShowNext();
  unsigned shownCount = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The end-of-level screen: failure (revive by video or restart), the classic victory, and the victory
// with a gold reward that a video raises.
class OverPanel : public BasePanel {
 public:
  engine::Transform* failure = nullptr;
  engine::Transform* victory = nullptr;
  engine::Transform* win = nullptr;
  engine::Transform* hint = nullptr;
  // The failure's words and picture: the drop-and-merge pile, or the full classic board.
  engine::Transform* fieldFailure = nullptr;
  engine::Transform* classicFailure = nullptr;
  engine::Button* adBtn = nullptr;
  engine::Button* giveUp = nullptr;
  engine::Button* bg = nullptr;
  engine::Text* gold = nullptr;
  engine::Button* twoGet = nullptr;
  bool isVictory = false;
  bool isWin = false;

  void Start() override;
  using BasePanel::Show;
  void Show(bool isVictory, bool isWin);
  void Close() override;
  void UpdateADBtn();
  static void IsAdReady(const std::string& adName, const std::function<void()>& trueAction,
                        const std::function<void()>& falseAction);

 private:
  void End();
  void Click();
  void PlayAD();
  void GiveUp();
  void TwoGet();
  engine::Routine ContinueNextFrame();
};

}  // namespace game

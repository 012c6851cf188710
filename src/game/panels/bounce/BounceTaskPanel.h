#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class GameObject;
}

namespace game {

// The result of the timed merge task: a success face (collect, or triple by video) or a failure face
// (give up, or go on by video).
class BounceTaskPanel : public BasePanel {
 public:
  engine::GameObject* successP = nullptr;
  engine::GameObject* failedP = nullptr;
  int b = 0;

  void Start() override;
  void ShowPanel(int i);
  void GiveUpBtn();
  void ADContinue();
  void ContinueSucced();
  void CollectCoin();
  void adBtn();
  void ADBtnSucced();
};

}  // namespace game

#pragma once

#include <vector>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The drop reward: after a number of drops the field opens it. It grants smoke or heavy balls (doubled
// by a video) or leads to a red packet.
class UpgradePanel : public BasePanel {
 public:
  engine::Transform* descriptPanel = nullptr;  // child "miaosu" holds the three odds lines
  engine::Transform* getPanel = nullptr;
  engine::Image* rewardImg = nullptr;
  engine::Text* rewardText = nullptr;
  std::vector<engine::Sprite*> allSprite;  // 0 smoke ball, 1 heavy ball, 2 red packet
  engine::Button* openHBBtn = nullptr;
  engine::Sprite* hbVideo = nullptr;  // the open button when a video is needed
  engine::Sprite* noViedo = nullptr;  // the open button when it is free
  engine::Button* doubleBtn = nullptr;
  engine::Button* exitBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Button* giftBtn = nullptr;
  engine::Image* tip = nullptr;
  engine::Button* tomorrwBtn = nullptr;
  engine::Transform* tommorrwTip = nullptr;
  int prop = 0;     // 0 none, 1 smoke ball, 2 heavy ball
  int propNum = 0;
  int can = 0;      // 1: a prop reward is still to be paid on exit
  int r = 0;

  void Awake() override;
  void Show() override;
  void ShowRewad();
  void Close() override;

 private:
  void ShowTip();
  void ExitBtn();
  void Exit();
  void OpenHB();
  void Double();
};

}  // namespace game

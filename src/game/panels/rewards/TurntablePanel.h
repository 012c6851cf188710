#pragma once

#include <vector>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The lucky wheel: up to ten turns refilled by day and by period, one free turn a day, the rest by video;
// every fifth turn unlocks a big red packet. Sector k sits under the pointer after a turn of 60k degrees.
class TurntablePanel : public BasePanel {
 public:
  static constexpr int kFullTurns = 10;
  static constexpr int kTurnsToGift = 5;

  engine::GameObject* openParent = nullptr;  // five progress toggles
  engine::Button* getGiftBtn = nullptr;      // child 0: its lock
  engine::Text* giftText = nullptr;
  engine::Button* adGetBtn = nullptr;
  engine::Button* begainBtn = nullptr;
  engine::Image* overImg = nullptr;
  engine::Transform* turntable = nullptr;
  engine::Button* turntableBtn = nullptr;
  engine::Button* backBtn = nullptr;
  engine::Text* lastTurntableText = nullptr;
  int selectNum = 0;
  double hbCoin = 0;
  std::vector<int> free;
  std::vector<int> vedio;
  std::vector<int> pig;

  void Awake() override;
  void Start() override;
  void Show() override;
  void Close() override;
  void Back();
  void CheckData();
  void UpdataUI();
  void FreeTurn();
  void VideoTurn();
  void StartTurntable(int kind);
  void GetGift();
  bool IsTurning() const { return turning; }

  // The sector a draw from bag gives; an empty bag gives sector 0.
  static int Draw(const std::vector<int>& bag);

 private:
  void UpdateProgress();
  void Stopped();
  bool turning = false;
};

}  // namespace game

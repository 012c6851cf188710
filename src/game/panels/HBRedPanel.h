#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The red-packet rain: a 3-2-1 countdown, then eight seconds of falling packets to tap, then a packet
// that may be doubled.
class HBRedPanel : public BasePanel {
 public:
  static constexpr int kPackets = 40;

  engine::GameObject* gamePage = nullptr;  // child 2: the countdown text, child 3: the catch count
  float gameTime = 0;
  engine::Transform* hbs = nullptr;        // child 0: the template packet
  engine::GameObject* show = nullptr;      // the intro view
  engine::GameObject* begain = nullptr;
  std::vector<engine::GameObject*> numimg;  // 0 "开始!", 1 "1", 2 "2", 3 "3"
  int comeNum = 3;
  engine::Button* backBtn = nullptr;
  engine::Button* doubleBtn = nullptr;
  double hbCoinnum = 0;
  int getHbNum = 0;
  bool isStart = false;
  bool isPaus = false;

  void Start() override;
  void Show() override;
  void Close() override;
  void Update() override;
  void AddHbNum();

 private:
  engine::Routine Countdown(int run);
  engine::Routine Rain(int run);
  bool CountdownStep();
  void BeginRain(int run);
  void EndRain();
  // Each show is one run; a run's routines end as soon as the screen closes.
  int run = 0;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// Three chests: the first opens with the visit's free key, each further one with a key from a video.
// They hold red packets, dividend balls or props; after the third a video doubles the haul.
class TreasurePage : public BasePanel {
 public:
  static constexpr int kFirstChest = 3;  // chests are children 3, 4 and 5 of `chests`
  static constexpr int kChests = 3;

  std::vector<engine::Sprite*> prop;       // [0] red packet, [1] smoke ball, [2] heavy ball
  std::vector<engine::Sprite*> colorBall;  // the five ball colours
  engine::Button* getKeyButton = nullptr;
  engine::Button* doubleBtn = nullptr;
  int getCoin = 0;
  float getHBCoin = 0;
  float getHB = 0;                    // yuan won in red packets this visit
  std::vector<int> coinNum;           // the prize bag
  std::vector<engine::Toggle*> open;  // the key display
  engine::Transform* chests = nullptr;
  engine::Button* exitBtn = nullptr;
  int chooseNum = 0;
  double hbNumOne = 0;
  double hbNumTwo = 0;
  engine::Button* openBtn = nullptr;  // child 0: the "free" badge, child 1: the video mark
  std::vector<int> nowBoxIndex;       // closed chests
  bool ifAD = false;
  int colorNum = -1;
  int wanNnum = 0;
  int zhongNum = 0;
  engine::GameObject* temp = nullptr;
  engine::GameObject* mask = nullptr;
  engine::TweenRef tween;

  // Prize-bag values.
  static constexpr int kRedPacket = 50;
  static constexpr int kProp = 500;
  static std::vector<int> PrizeBag();

  void Start() override;
  void Show() override;
  void Close() override;
  void OpenChest(int id);
  void GetKey();
  void Double();

 private:
  void Initialise();
  void OpenFirstClosed();
  // Draws one value out of the bag; the bag must not be empty.
  static int Draw(std::vector<int>& bag);
  void Pay(int id, int value);
  void SetKeyToOne();
  int Key() const;
  // The ▶ marks show wherever the next open needs a video.
  void RefreshVideoMarks();
  void Fly(engine::GameObject* picture);
  int visit_ = 0;
};

}  // namespace game

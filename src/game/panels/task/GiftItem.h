#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GiftPanel;

// One chest of the gift box: a closed lid until opened, then its gold or its special prize.
class GiftItem : public engine::Component {
 public:
  engine::Transform* chest = nullptr;  // shakes while it opens
  engine::GameObject* box = nullptr;   // the closed lid
  engine::GameObject* effect = nullptr;
  engine::GameObject* coinBox = nullptr;
  engine::GameObject* coin = nullptr;
  engine::Text* cointext = nullptr;
  engine::GameObject* special = nullptr;
  engine::Image* specialImage = nullptr;
  int id = 0;
  bool isSpecial = false;
  bool isChose = false;
  GiftPanel* giftPanel = nullptr;
  bool isBouneBall = false;
  bool isBoardSkin = false;
  bool isBoard = false;
  bool isHeavyBall = false;
  bool isSmokeBall = false;

  void Start() override;
  void OnClick();
  // Shakes the chest, then lifts the lid and pays; the key is already spent.
  void Open();
  // Closed, rotation reset, every prize part hidden.
  void ResetView();
  void ClearPrize();
  void FlyCoins();
};

}  // namespace game

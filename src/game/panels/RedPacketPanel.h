#pragma once

#include "engine/core/Ref.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BringItem;

// A wallet of its own, kept in the stored settings ("sum", "isLook") apart from the save file.
class RedPacketPanel : public BasePanel {
 public:
  float sum = 0;
  engine::Button* ti2 = nullptr;
  engine::Button* close = nullptr;
  engine::Button* bringClose = nullptr;
  engine::GameObject* hint = nullptr;
  engine::GameObject* bringGo = nullptr;  // the withdrawal view
  engine::Button* tiRecord = nullptr;
  engine::Button* tiRecordClose = nullptr;
  engine::GameObject* tiRecordPanel = nullptr;
  engine::Text* num = nullptr;
  engine::Text* num2 = nullptr;
  engine::Button* open = nullptr;
  engine::Button* awardClose = nullptr;
  engine::Button* doubleOpen = nullptr;
  engine::Text* awardText = nullptr;
  engine::GameObject* awardPanel = nullptr;
  engine::GameObject* showAdPanel = nullptr;
  engine::Button* ti = nullptr;
  engine::GameObject* hintGold = nullptr;
  BringItem* item = nullptr;
  BringItem* selectItem = nullptr;
  float gold = 0;
  bool isLook = true;

  void Awake() override;
  void Start() override;
  void Bring();
  void Adopt();
  void Select(BringItem* next);
  void ShowAwardPanel();
  void AddGold(float g);
  void DoubleGold();
  void ShowShowADPanel();
  // The award drawn for a balance, from the bands of the wallet table.
  static float DrawAward(float balance);

 private:
  void Load();
  void Add(float g);
  void Save() const;
  void ShowSum();
  bool goldHintShowing = false;
};

}  // namespace game

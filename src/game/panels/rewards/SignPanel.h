#pragma once

#include <string>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The daily red-packet sign panel: seven slots, one more claimable for each distinct day on which the
// panel started; each claim plays a video and opens a red packet. Once all seven are claimed, the next
// new day starts a fresh cycle.
class SignPanel : public BasePanel {
 public:
  static constexpr int kSlots = 7;
  enum class SlotLook { Claimed, Claimable, Locked };

  engine::Button* backBtn = nullptr;
  engine::Button* getBtn = nullptr;
  engine::GameObject* groups = nullptr;  // the seven slots: a button, "dayNum", "get", "can"
  static inline int signNum = 0;
  double hbSignnum = 0;
  int numIndex = 0;

  void Start() override;
  void Show() override;
  // Some recorded day still has an unclaimed slot.
  static bool ContionOnClick();
  // The first recorded day not yet claimed; the last recorded one when every one is.
  static int GetAwarld();
  void ChangeSign(int slot, SlotLook look);
  void SignDay(int num);
  void Claim(int num);
  // Month, "/", day of month: the text one day is recorded by.
  static std::string TodayText();

 private:
  engine::Transform* Slot(int i) const;
  void Back();
  void RecordToday();
};

}  // namespace game

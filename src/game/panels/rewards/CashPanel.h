#pragma once

#include <array>
#include <functional>

#include "engine/tween/Tween.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The cash-out screen: the balance, the amounts, the two withdrawal tasks and the one withdrawal the game
// pays, 0.3 yuan to the player's WeChat account. The balance changes only when the host confirms.
class CashPanel : public BasePanel {
 public:
  // 100 yuan is the cash-out goal shown everywhere.
  static constexpr double kCashGoal = 100;

  static constexpr float kFirstCash = 0.3f;

  engine::GameObject* boxPanent = nullptr;  // the amount toggles, each with "isChoose" and "noChoose"
  std::array<float, 3> allNum{};
  float chooseNum = 0;
  engine::Button* backBtn = nullptr;
  engine::Button* cashRecord = nullptr;
  engine::GameObject* cashBtnParent = nullptr;  // holds the withdraw button "can"
  engine::Button* can = nullptr;
  engine::Image* no = nullptr;
  engine::Text* balanceText = nullptr;
  engine::Text* otherCash = nullptr;
  engine::Image* tip = nullptr;  // the bubble; its text child says why
  engine::Text* tixian = nullptr;
  engine::Text* MoneyText = nullptr;
  std::function<void()> callBack;
  engine::Toggle* taskBtn1 = nullptr;
  engine::Toggle* taskBtn2 = nullptr;
  engine::Button* loginBtn = nullptr;
  bool canRealCash = false;

  void Awake() override;
  void Start() override;
  using BasePanel::Show;
  // From the red packet; an absent action keeps the one before.
  void Show(std::function<void()> action);
  // From a cash button: the same, leaving callBack as it is.
  void Open();
  void updateUI();
  void chooseOne(int index);
  void CashBtnFun();
  void TipFun();
  void SetTipText(const std::string& text);
  std::string TipText() const;
  bool IsWithdrawing() const { return withdrawing; }

 private:
  void Withdraw();
  void OnWithdrawReply(bool ok);
  void Back();
  int CurrentGrade() const;

  engine::TweenRef tipTween;
  // A withdrawal was asked and the host has not answered yet: a second press must not ask again.
  bool withdrawing = false;
};

}  // namespace game

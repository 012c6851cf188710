#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The one screen that opens a red packet, credits it in yuan and offers to double it by video.
class HBPanel : public BasePanel {
 public:
  engine::Text* text = nullptr;  // the target on the closed packet
  bool isShow = false;
  engine::Sprite* up = nullptr;
  engine::Sprite* red = nullptr;
  engine::Sprite* newPeopleRed = nullptr;
  engine::Button* openBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::GameObject* closePanel = nullptr;
  engine::Image* fontimg = nullptr;
  double money = 0;
  std::function<void()> callBack;
  std::function<void()> cashCallBack;
  float moneyNum = 0;
  bool isDouble = false;
  std::string point;
  std::string doublePoint;
  std::string chapinCanshu;
  bool isChaPin = false;
  engine::GameObject* openPanel = nullptr;  // "Open", with the child "FenHong"
  engine::Text* getMoney = nullptr;
  engine::Text* nowMoney = nullptr;
  engine::Button* cashBtn = nullptr;
  engine::Button* exitBtn = nullptr;
  engine::Button* doubleBtn = nullptr;
  engine::Text* fenHong = nullptr;
  engine::Text* lastText = nullptr;
  bool isSignIns = false;

  void Start() override;
  using BasePanel::Show;
  // Does nothing (and action never runs) while the upgrade screen, this screen or the treasure page
  // is fully shown.
  // Show on the scene's red-packet screen, if it has one.
  static void Open(const std::string& point, const std::string& doublePoint, bool needOpen, bool isDouble, bool isIns,
                   const std::string& chapin, std::function<void()> action);
  void Show(const std::string& point, const std::string& doublePoint, bool needOpen, bool _double, bool isIns,
            const std::string& chapin, std::function<void()> action, std::function<void()> cashAction, float hbnum);
  void OpenBtn();
  void UpdataUI();
  void DoubleBtn();
  void Back();
  void CashBtn();
  // The interstitial after a win, by the server's start grade and interval ("3#2").
  void Parameter();

 private:
  bool CanDouble() const;
  void ShowLater(engine::Button* button, float seconds);
  void SetFace(engine::Sprite* face);
  void ShowBalance();
  // The buttons timed for the packet on show; a new packet cancels them, so none appears on a later one.
  std::vector<int> laterTasks;
};

}  // namespace game

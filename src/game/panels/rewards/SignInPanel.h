#pragma once

#include <array>
#include <optional>

#include "game/data/AwardType.h"
#include "game/data/SignInInfo.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

class SignInItem;

// The seven-day sign-in calendar: one sign-in a day pays that day's row of the sign-in table, and a
// video pays its first reward once more.
class SignInPanel : public BasePanel {
 public:
  engine::Button* close = nullptr;
  engine::Button* signIn = nullptr;
  engine::Button* get = nullptr;
  std::array<SignInItem*, 7> item{};
  std::optional<SignInInfo> signInInfo;
  engine::GameObject* xxx = nullptr;

  void Start() override;
  void Show() override;
  void Refresh();
  // Today's sign-in, once a day.
  void SignIn();
  void Double();
  void DoubleRewarded();

  static void Grant(AwardType type, int num);
  // Row d of the sign-in table, or nothing (with one log line) when there is none.
  static std::optional<SignInInfo> Row(int d);

 private:
  void Back();
  SignInItem* Item(int i) const;
};

}  // namespace game

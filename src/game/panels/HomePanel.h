#pragma once

#include <string>

#include "engine/resources/Lang.h"
#include "game/data/GameType.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The mode selector. A mode button starts its mode when it is unlocked, or shows for a moment which
// earlier mode unlocks it. At launch the ball mode starts at once.
class HomePanel : public BasePanel {
 public:
  engine::Transform* modeTip = nullptr;  // the unlock bubble; its child text holds the hint
  engine::Button* signIn = nullptr;      // child 0: the claimable badge
  // Entries to screens of their own: each shows only while its screen is in the scene.
  engine::GameObject* setBtn = nullptr;
  engine::GameObject* calendarBtn = nullptr;
  engine::GameObject* walletBtn = nullptr;

  void Start() override;
  void Show() override;
  void SetMode(int type);
  void DeiFangKuaiBtn(int type);
  void OpenSignIn();
  void OpenSet();
  void OpenCalendar();
  void OpenWallet();
  bool CanSycn() const;

  // "球球模式" … "CubeSZ" for the modes 1 … 6; empty for any other number.
  static std::string ModeName(GameType mode, engine::Lang::Id lang = engine::Lang::current());
  // The unlock hint for a mode: the mode before it, "make 2048 to open", the mode itself.
  static std::string LockText(GameType mode);

 private:
  // A mode whose screens are not in this build cannot be played yet: it answers like a locked one.
  static bool ModeBuilt(GameType mode);
  void ShowLockTip(GameType mode);
  void StartMode(GameType mode);
  void ShowEntries();
};

}  // namespace game

#pragma once

namespace game {

class Ball;

// What the play modes ask of the screens, in one place: no mode controller includes a panel. A screen
// missing from the scene makes its call do nothing.
class FieldScreens {
 public:
  // The HUD's two prop buttons come back a moment after a drop.
  static void ShowPropsSoon();
  // The hint on the HUD's left prop button.
  static void ShowPropTip();
  // The HUD for a mode with a held piece, or its classic variant (no props).
  static void ShowHud();
  static void ShowClassicHud();
  // The drop reward of the upgrade screen.
  static void ShowUpgradeReward();
  // The end-of-level screen; false when it is not in the scene.
  static bool ShowOver(bool isWin, bool isFinal);
  static bool IsOverOpen();
  // The end-of-level screen, a red packet or the new dividend ball is in front.
  static bool IsFrontTaken();
  static void CloseOver();
  // Back on the home screen, the HUD closed.
  static void ShowHome();
  // The classic score and best score on the HUD.
  static void ShowClassicScore(int score, int best);
  // A short notice on the HUD: the merge just made opened the mode numbered nowMode.
  static void ShowModeOpened(int nowMode);
  // The red packet for reaching a level's goal; the HUD comes back when it closes.
  static void ShowGoalRedPacket();
  // One merge of two pieces of the level for the timed task; the task ends when the game is lost.
  static void CountTaskMerge(int level);
  static void CloseTask();
  // The new dividend ball of a grade-up.
  static void ShowColorPanel();

  // ---- the bounce mode ----
  // The bounce HUD's score and count strip over the table.
  static void ShowBounceGameInfo(bool shown);
  // The bounce HUD's two prop buttons.
  static void ShowBouncePropButtons(bool shown);
  // A number label on the bounce HUD that follows the ball through this life of it.
  static void ShowBounceNumber(Ball* ball);
  // The loss screen; IsBounceFailureShown while it waits for a revive or a restart.
  static void ShowBounceFailure();
  static bool IsBounceFailureShown();
  // The grade-up gift screen.
  static void ShowBounceUpgrade();
  // Back on the home screen, the bounce HUD and the in-game task closed.
  static void ShowBounceHome();
};

}  // namespace game

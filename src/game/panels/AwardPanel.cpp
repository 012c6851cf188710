/*
 * Shows one award at a time and queues those that arrive while the panel is open. Each Close
 * schedules the next queued award half a second later.
 */
#include "game/panels/AwardPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void AwardPanel::Start() {
  if (sure) sure->onClick.AddListener([this] { Close(); });
}

void AwardPanel::ShowAward(const PropShopInfo* info) {
  if (!info) return;
  if (IsOpen()) {
    infoList.push_back(*info);
    return;
  }
  // Appended, not "X" + std::to_string(n): gcc 12 warns falsely (-Wrestrict) on that form.
  if (shuffleBallText) shuffleBallText->text = std::string("X").append(std::to_string(info->HeavyBallCount));
  if (smokeBallText) smokeBallText->text = std::string("X").append(std::to_string(info->SmokeBallCount));
  Show();
}

void AwardPanel::Close() {
  // Has to come first, since ShowAward queues a pack again while the panel counts as open.
  BasePanel::Close();
  if (infoList.empty()) return;
  Invoke(
      [this] {
        // Two closings may each have set a timer, and the first may have emptied the queue.
        if (infoList.empty()) return;
        PropShopInfo next = infoList.front();
        infoList.pop_front();
        ShowAward(&next);
      },
      0.5f);
}

}  // namespace game

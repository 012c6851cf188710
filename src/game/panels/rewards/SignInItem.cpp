/*
 * Shows a calendar day's frame, its tick or, for Open, neither of the two.
 */
#include "game/panels/rewards/SignInItem.h"

#include "game/panels/SetShown.h"

namespace game {

void SignInItem::SetState(SignInItemState state) {
  SetShown(sameDay, state == SignInItemState::Today);
  SetShown(select, state == SignInItemState::Close);
}

}  // namespace game

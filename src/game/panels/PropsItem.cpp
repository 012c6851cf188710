#include "game/panels/PropsItem.h"
#include "game/panels/SetShown.h"
#include "game/shell/SetText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void PropsItem::UpdateUI(const PropShopInfo& info) {
  // With 2 smoke and 3 heavy balls the tile reads X2 and X3; with 2 smoke and 0 heavy, the single
  // picture reads X2.
  const bool both = info.SmokeBallCount > 0 && info.HeavyBallCount > 0;
  SetShown(smokeBallImage, both);
  SetShown(heavyBallImage, both);
  SetShown(single, !both);
  // Appended, not "X" + std::to_string(n): gcc 12 warns falsely (-Wrestrict) on that form.
  if (both) {
    SetText(smokeBallCountText, std::string("X").append(std::to_string(info.SmokeBallCount)));
    SetText(heavyBallCountText, std::string("X").append(std::to_string(info.HeavyBallCount)));
  } else if (info.HeavyBallCount > 0) {
    // The heavy image is hidden by now but still holds its sprite, so the art is set in one place
    // only.
    if (single && heavyBallImage) single->sprite = heavyBallImage->sprite;
    SetText(singleText, std::string("X").append(std::to_string(info.HeavyBallCount)));
  } else if (info.SmokeBallCount > 0) {
    if (single && smokeBallImage) single->sprite = smokeBallImage->sprite;
    SetText(singleText, std::string("X").append(std::to_string(info.SmokeBallCount)));
  }
  SetText(price, "¥ " + info.Price);
  SetText(name, info.Name);
}

}  // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace game {

// The cash button on the in-game and home screens: shows the balance in its sibling "cashText", wobbles
// to draw the eye and opens the cash-out screen.
class CashBtn : public engine::Component {
 public:
  NM_COMPONENT_CLONE(CashBtn)

  void Start() override;
  void OnDestroy() override;
  void Init();
  void Btn();

 private:
  engine::SequenceRef wobble;
};

}  // namespace game

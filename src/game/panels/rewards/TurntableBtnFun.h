#pragma once

#include "engine/core/Component.h"

namespace game {

// The HUD's wheel button: its child "redPoint" shows while turns are left; a tap opens the wheel.
class TurntableBtnFun : public engine::Component {
 public:
  NM_COMPONENT_CLONE(TurntableBtnFun)

  void Init();
  void BtnFun();
};

}  // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

// Fits the play-field camera's vertical field of view to the screen's aspect, from a reference screen.
class CameraAuto : public engine::Component {
 public:
  NM_COMPONENT_CLONE(CameraAuto)

  float camInitSize = 60;
  float screne_width = 720;
  float screne_height = 1280;
  float auto_width = 0;
  float auto_height = 0;
  float auto_size = 0;

  void Awake() override;
};

}  // namespace game

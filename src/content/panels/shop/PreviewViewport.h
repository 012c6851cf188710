#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace content {

// Keeps the camera on this object drawing into the screen rectangle of a UI window, whatever the
// window's size: the shop's 3D preview shows through the opening left for it in the panel.
class PreviewViewport : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> window;

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace content

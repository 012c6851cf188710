#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace content {

// Keeps the camera on this object drawing into the screen rectangle of a UI window, whatever the
// window's size: the shop's 3D preview shows through the opening left for it in the panel.
// The UI is drawn after every camera, so what lies under the panel in the opening (the timed-task
// banner) would show over the preview: it is faded out while the preview is on.
class PreviewViewport : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> window;
  std::vector<std::string> covered;  // paths of the UI objects under the opening

  void OnEnable() override;
  void OnDisable() override { Cover(false); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
  void Cover(bool hide);
};

}  // namespace content

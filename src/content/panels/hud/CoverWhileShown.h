#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace content {

// Fades out other UI while its own object is shown, for what a dialog or the shop's preview cannot
// cover by drawing order: a panel drawn later (the timed-task banner) stays on top of a dialog that
// lives inside the HUD, and any UI shows over a camera's picture.
class CoverWhileShown : public engine::Component {
 public:
  NM_COMPONENT_CLONE(CoverWhileShown)

  std::vector<std::string> covered;  // paths of the UI objects to fade out

  void OnEnable() override { Cover(true); }
  void OnDisable() override { Cover(false); }

 private:
  void Cover(bool hide);
};

}  // namespace content

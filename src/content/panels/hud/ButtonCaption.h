#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/resources/Lang.h"

namespace content {

// The caption painted into a main button's picture: repainted in the new language after a switch.
class ButtonCaption : public engine::Component, public engine::LanguageAware {
 public:
  NM_COMPONENT_CLONE(ButtonCaption)

  std::string caption;
  int width = 0, height = 0;
  engine::Color fill;
  bool withVideo = false;

  void OnLanguageChanged() override;
};

}  // namespace content

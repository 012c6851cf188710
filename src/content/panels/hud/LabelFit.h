#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Lang.h"

namespace content {

// A one-line label after a language switch: its size as laid out when the text fits across its box,
// smaller when the new text would not (English runs longer than the Chinese the boxes were drawn for).
class LabelFit : public engine::Component, public engine::LanguageAware {
 public:
  NM_COMPONENT_CLONE(LabelFit)

  int fontSize = 0;  // as laid out
  float width = 0;
  // The fitted size waits until the label is first shown: most of a scene's screens start hidden, and
  // fitting measures the text at several sizes.
  bool fitWhenShown = false;
  std::string textAtBuild;  // what is fitted then: the text the label was made with

  // The size for text in a box of width: fontSize, or the largest smaller one that fits (not below 12).
  static int FittedSize(const std::string& text, int fontSize, float width);
  bool shownYet() const { return shown_; }
  void OnEnable() override;
  void OnLanguageChanged() override;

 private:
  bool shown_ = false;
};

}  // namespace content

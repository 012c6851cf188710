#include "content/panels/hud/LabelFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Text.h"

namespace content {

int LabelFit::FittedSize(const std::string& text, int fontSize, float width) {
  const float room = width - 4;
  auto widthAt = [&text](int size) {
    engine::TextStyle style;
    style.fontSize = size;
    return engine::TextRasterizer::Measure(text, style).x;
  };
  if (fontSize <= 12) return fontSize;
  const float full = widthAt(fontSize);
  if (full <= room) return fontSize;
  // A text widens with its size, near enough in proportion: start from the proportional guess and step
  // to the largest size that fits, instead of trying (and opening a face for) every size on the way down.
  const float guess = full > 0 ? fontSize * std::max(0.0f, room) / full : 0.0f;  // a box narrower than nothing
  int size = std::clamp(static_cast<int>(guess), 12, fontSize - 1);
  if (widthAt(size) > room) {
    while (size > 12 && widthAt(size - 1) > room) --size;
    return std::max(12, size - 1);
  }
  while (size + 1 < fontSize && widthAt(size + 1) <= room) ++size;
  return size;
}

void LabelFit::OnEnable() {
  shown_ = true;
  if (!fitWhenShown) return;
  fitWhenShown = false;
  // A size set by hand since is kept, as it was when the fitting came first.
  auto* t = gameObject().GetComponent<engine::Text>();
  if (t && t->fontSize == fontSize) t->fontSize = FittedSize(textAtBuild, fontSize, width);
  textAtBuild.clear();
}

void LabelFit::OnLanguageChanged() {
  fitWhenShown = false;
  auto* t = gameObject().GetComponent<engine::Text>();
  if (!t || fontSize <= 0) return;
  // The game's own language keeps the layout as drawn.
  t->fontSize = engine::Lang::current() == engine::Lang::Id::Zh ? fontSize : FittedSize(t->text, fontSize, width);
}

}  // namespace content

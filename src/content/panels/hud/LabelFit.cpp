#include "content/panels/hud/LabelFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Text.h"

namespace content {

int LabelFit::FittedSize(const std::string& text, int fontSize, float width) {
  engine::TextStyle style;
  style.fontSize = fontSize;
  while (style.fontSize > 12 && engine::TextRasterizer::Measure(text, style).x > width - 4) --style.fontSize;
  return style.fontSize;
}

void LabelFit::OnLanguageChanged() {
  auto* t = gameObject().GetComponent<engine::Text>();
  if (!t || fontSize <= 0) return;
  // The game's own language keeps the layout as drawn.
  t->fontSize = engine::Lang::current() == engine::Lang::Id::Zh ? fontSize : FittedSize(t->text, fontSize, width);
}

}  // namespace content

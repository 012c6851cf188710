#include "content/panels/hud/ButtonCaption.h"

#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace content {

void ButtonCaption::OnLanguageChanged() {
  const std::string* now = engine::Lang::Rewrite(caption);
  auto* img = gameObject().GetComponent<engine::Image>();
  if (!now || !img) return;
  caption = *now;
  img->sprite = HudWidgets::ButtonSprite(width, height, caption, fill, withVideo);
  img->SetDirty();
}

}  // namespace content

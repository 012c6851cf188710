/*
 * Supplies two kinds of red-packet sprites, painted in code and shared through the resource
 * registry. Both methods first ask the registry, paint and register on a miss, then load again, so
 * the caller receives the registry's own pointer either way.
 */
#include "content/panels/redpacket/RedPacketWidgets.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/art/Painter.h"
#include "content/art/PanelArt.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace content {

using engine::Color;

// Only the key identifies a face. The caption counts on the first call for that key; a later call
// with another caption gets the first picture, so each caption needs its own key.
engine::Sprite* RedPacketWidgets::Face(const char* key, const char* caption) {
  const std::string path = std::string("UI/redpacket/") + key;
  if (engine::Sprite* s = engine::Resources::Load<engine::Sprite>(path)) return s;
  engine::Resources::Register<engine::Sprite>(path, PanelArt::Button(440, 600, caption, Color::FromBytes(220, 40, 40), HudWidgets::kGold));
  return engine::Resources::Load<engine::Sprite>(path);
}

engine::Sprite* RedPacketWidgets::Rays() {
  constexpr const char* kPath = "UI/redpacket/rays";
  if (engine::Sprite* s = engine::Resources::Load<engine::Sprite>(kPath)) return s;
  // Twelve soft gold wedges around the centre.
  auto tex = std::make_shared<engine::Texture>(256, 256);
  tex->PaintLater([=](engine::Texture& t) {
    {
      Painter p(t);
      const float c = 128;
      for (int k = 0; k < 12; ++k) {
        // Wedges start every 30 degrees (pi / 6) and are about 12.9 degrees wide (pi / 14), which
        // leaves gaps of about 17.1 degrees between the rays.
        const float a0 = static_cast<float>(k) * std::numbers::pi_v<float> / 6;
        const float a1 = a0 + std::numbers::pi_v<float> / 14;
        p.FillPolygon({{c, c},
                       {c + 128 * std::cos(a0), c + 128 * std::sin(a0)},
                       {c + 128 * std::cos(a1), c + 128 * std::sin(a1)}},
                      Color::FromBytes(255, 230, 120, 110));
      }
    }
    t.MarkChanged();
  });
  engine::Resources::Register<engine::Sprite>(kPath, engine::Sprite::FromOwnedTexture(tex));
  return engine::Resources::Load<engine::Sprite>(kPath);
}

}  // namespace content

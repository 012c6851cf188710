#include "content/art/AppIconArt.h"

#include <algorithm>

#include "content/art/NumberArt.h"
#include "content/art/Painter.h"
#include "engine/render/Texture.h"

namespace content {

std::shared_ptr<engine::Texture> AppIconArt::Draw(int size) {
  size = std::max(1, size);
  auto tex = std::make_shared<engine::Texture>(size, size, engine::Color(1, 1, 1, 0));
  tex->name = "numbermerge-icon";
  tex->PaintLater([size](engine::Texture& t) {
    Painter p(t);
    const float s = static_cast<float>(size);
    const engine::Color top = engine::Color::FromBytes(96, 176, 255), bottom = engine::Color::FromBytes(52, 84, 196);
    const engine::Vec2 centre(s / 2, s / 2), half(s * 0.47f, s * 0.47f);
    const float radius = s * 0.2f;
    p.FillShaded([=](engine::Vec2 q) { return Painter::SdRoundedRect(q, centre, half, radius); },
                 [=](engine::Vec2 q) { return Painter::Lerp(top, bottom, q.y / s); });
    // Small sizes (a panel, a title bar) get the pieces larger, so their numbers stay legible.
    const bool small = size <= 32;
    const float back = small ? 0.0f : s * 0.46f, front = small ? s * 0.9f : s * 0.66f;
    if (!small) p.DrawImage(*NumberArt::FaceTexture(1, size), s * 0.08f, s * 0.08f, back, back);
    const float at = small ? (s - front) / 2 : s * 0.28f;
    p.DrawImage(*NumberArt::FaceTexture(2, size), at, at, front, front);
  });
  return tex;
}

}  // namespace content

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

Rect Image::OuterUV(const Sprite* s) {
  if (!s || !s->texture || s->texture->width() <= 0 || s->texture->height() <= 0) return {0, 0, 1, 1};
  const float tw = static_cast<float>(s->texture->width());
  const float th = static_cast<float>(s->texture->height());
  return {s->rect.x / tw, s->rect.y / th, s->rect.z / tw, s->rect.w / th};
}

Texture* Image::mainTexture() const { return sprite ? sprite->texture : nullptr; }

bool Image::MeshStateChanged() {
  const State now{sprite, type, fillMethod, fillOrigin, fillAmount, fillClockwise, preserveAspect};
  if (now == built_) return false;
  built_ = now;
  return true;
}

Rect Image::DrawingRect() const {
  Rect r = rect();
  if (!preserveAspect || !sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0 || r.width <= 0 || r.height <= 0)
    return r;
  // Shrink one side so the sprite keeps its shape, staying anchored at the pivot.
  const float spriteRatio = sprite->rect.z / sprite->rect.w;
  const float rectRatio = r.width / r.height;
  const Vec2 pivotFrac((0 - r.x) / r.width, (0 - r.y) / r.height);
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivotFrac.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivotFrac.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Rect r = DrawingRect();
  const Rect uv = OuterUV(sprite);
  if (type == Type::Simple) {
    vh.AddQuad(r, uv, color);
  } else {
    AddFilled(vh, r, uv);
  }
}

void Image::AddFilled(VertexHelper& vh, const Rect& r, const Rect& uv) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      Rect part = r, partUv = uv;
      part.width = r.width * amount;
      partUv.width = uv.width * amount;
      if (fillOrigin == Right) {
        part.x = r.x + r.width - part.width;
        partUv.x = uv.x + uv.width - partUv.width;
      }
      vh.AddQuad(part, partUv, color);
      break;
    }
    case FillMethod::Vertical: {
      Rect part = r, partUv = uv;
      part.height = r.height * amount;
      partUv.height = uv.height * amount;
      if (fillOrigin == Top) {
        part.y = r.y + r.height - part.height;
        partUv.y = uv.y + uv.height - partUv.height;
      }
      vh.AddQuad(part, partUv, color);
      break;
    }
    case FillMethod::Radial360: AddRadial(vh, r, uv, amount); break;
  }
}

void Image::AddRadial(VertexHelper& vh, const Rect& r, const Rect& uv, float amount) const {
  // A fan from the centre to the rect's border. Angles are measured in the unit square [-1,1]², where the
  // corners sit at odd multiples of 45°; the corners met along the sweep become fan vertices, so the
  // filled part is exact (not cut short at the corners).
  constexpr float kPi = std::numbers::pi_v<float>;
  static constexpr float kStart[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  const float start = kStart[std::clamp(fillOrigin, 0, 3)];
  const float sweep = amount * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
  auto rim = [&](float angle) {
    const Vec2 d(std::cos(angle), std::sin(angle));
    const Vec2 sq = d / std::max(std::abs(d.x), std::abs(d.y));  // on the square's border
    const Vec2 f = (sq + Vec2(1, 1)) * 0.5f;                       // 0..1 across the rect
    return vh.AddVert(Vec2(r.x + f.x * r.width, r.y + f.y * r.height), color,
                      Vec2(uv.x + f.x * uv.width, uv.y + f.y * uv.height));
  };
  const int centre = vh.AddVert(r.center(), color, uv.center());
  std::vector<float> angles{start};
  // Corners strictly inside the sweep, in sweep order.
  const float step = kPi / 2;
  const float dir = sweep < 0 ? -1.0f : 1.0f;
  const float firstCorner = dir > 0 ? std::floor((start - kPi / 4) / step + 1) * step + kPi / 4
                                    : std::ceil((start - kPi / 4) / step - 1) * step + kPi / 4;
  for (float a = firstCorner; (a - start) * dir < std::abs(sweep) - 1e-5f; a += dir * step) angles.push_back(a);
  angles.push_back(start + sweep);
  int prev = rim(angles[0]);
  for (size_t i = 1; i < angles.size(); ++i) {
    const int next = rim(angles[i]);
    vh.AddTriangle(centre, prev, next);
    prev = next;
  }
}

}  // namespace engine

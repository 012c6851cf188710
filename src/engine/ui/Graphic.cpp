/*
 * Caches a drawable's triangles and tests points against it. GetMesh compares the current rect and
 * colour with those of the last build and calls the virtual PopulateMesh only on a difference, a
 * set dirty flag or a subclass's report. Raycast takes a world point to local space and leaves the
 * decision to the virtual HitTest.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Rect Graphic::rect() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->rect() : Rect{};
}

void Graphic::PopulateMesh(VertexHelper& vh) {
  vh.Clear();
  vh.AddQuad(rect(), {0, 0, 1, 1}, color);
}

bool Graphic::HitTest(Vec2 localPoint) const { return rect().Contains(localPoint); }

const VertexHelper& Graphic::GetMesh() {
  const Rect r = rect();
  // Evaluate the subclass check every time so it can record what it saw.
  const bool stateChanged = MeshStateChanged();
  if (dirty_ || stateChanged || !(r == builtRect_) || !(color == builtColor_)) {
    // Cleared before PopulateMesh runs, so a SetDirty made during the build still counts at the
    // next call.
    dirty_ = false;
    builtRect_ = r;
    builtColor_ = color;
    mesh_.Clear();
    PopulateMesh(mesh_);
    ++meshVersion_;
  }
  return mesh_;
}

bool Graphic::Raycast(const Vec3& worldPoint) const {
  const Vec3 local = transform().InverseTransformPoint(worldPoint);
  return HitTest({local.x, local.y});
}

Color Graphic::TintMultiplier() const {
  return {selectTint.r, selectTint.g, selectTint.b, selectTint.a * fadeAlpha};
}

}  // namespace engine

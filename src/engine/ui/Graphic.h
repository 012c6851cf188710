#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class RectTransform;
class Texture;

// Something the UI draws and the pointer can hit. Subclasses fill the mesh in PopulateMesh (local canvas
// units, pivot at the origin); the mesh is rebuilt when the rect, the colour or the subclass's own state
// changes, or after SetDirty. Colour changes of whole subtrees (fades) go through canvas groups instead.
class Graphic : public Component {
 public:
  uint32_t Kinds() const override { return kGraphicKind; }
  Color color;
  bool raycastTarget = true;
  // Draw-time multipliers that do not rebuild the mesh: set by Selectable (press/disabled tint) and
  // Toggle (its check graphic fades with isOn).
  Color selectTint;
  float fadeAlpha = 1;

  RectTransform* rectTransform() const;
  Rect rect() const;  // local; empty without a RectTransform

  // Fills vh with this graphic's triangles. The default draws a quad over the rect in the colour.
  virtual void PopulateMesh(VertexHelper& vh);
  // localPoint is in this graphic's local space (canvas units, pivot at the origin). Default: inside the rect.
  virtual bool HitTest(Vec2 localPoint) const;
  virtual Texture* mainTexture() const { return nullptr; }

  // The renderer's view: the mesh, rebuilt if stale, and a counter that changes with every rebuild.
  const VertexHelper& GetMesh();
  unsigned meshVersion() const { return meshVersion_; }
  void SetDirty() { dirty_ = true; }

  // Whether the world (= canvas) point lands on this graphic, through HitTest.
  bool Raycast(const Vec3& worldPoint) const;
  // selectTint × fadeAlpha (the canvas groups' alpha is applied by the draw list).
  Color TintMultiplier() const;

 protected:
  // Subclasses compare their own mesh inputs with what they last built from; true forces a rebuild.
  virtual bool MeshStateChanged() { return false; }

 private:
  VertexHelper mesh_;
  Rect builtRect_;
  Color builtColor_;
  unsigned meshVersion_ = 0;
  bool dirty_ = true;
};

}  // namespace engine

#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A texture shown directly over the rect (avatars, render targets), with a uv window.
class RawImage : public Graphic {
 public:
  NM_COMPONENT_CLONE(RawImage)

  Texture* texture = nullptr;
  Rect uvRect{0, 0, 1, 1};

  void PopulateMesh(VertexHelper& vh) override;
  Texture* mainTexture() const override { return texture; }

 protected:
  bool MeshStateChanged() override;

 private:
  Rect builtUv_{0, 0, 1, 1};
};

}  // namespace engine

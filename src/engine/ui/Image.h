#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// A sprite (or plain colour) over the rect, whole or partly filled.
class Image : public Graphic {
 public:
  NM_COMPONENT_CLONE(Image)

  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { FromBottom = 0, FromRight = 1, FromTop = 2, FromLeft = 3 };

  Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void PopulateMesh(VertexHelper& vh) override;
  Texture* mainTexture() const override;

  // The sprite's rectangle in its texture, as UVs with (0,0) at the texture's lower-left corner.
  static Rect OuterUV(const Sprite* sprite);

 protected:
  bool MeshStateChanged() override;

 private:
  Rect DrawingRect() const;
  void AddFilled(VertexHelper& vh, const Rect& r, const Rect& uv) const;
  void AddRadial(VertexHelper& vh, const Rect& r, const Rect& uv, float amount) const;

  struct State {
    Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool operator==(const State&) const = default;
  };
  State built_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the world. Camera space is left-handed: x right, y up, z forward (+z is where it looks),
// so a camera at (0,3,-25) with no rotation sees the field around z = 0. Screen points are pixels with
// the origin at the bottom-left; their z is the distance along the view axis in world units.
class Camera : public Component {
 public:
  NM_COMPONENT_CLONE(Camera)

  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;             // cameras draw in increasing depth
  Vec4 rect{0, 0, 1, 1};       // normalised viewport: x, y, w, h
  int cullingMask = -1;        // layers drawn, one bit per layer
  // Slides the image off the view axis, in view sizes (−0.05 in y: what is ahead shows 5 % of the
  // height higher), without turning the camera: room for a screen's bars on one side.
  Vec2 lensShift{0, 0};

  // The first enabled camera on an object tagged "MainCamera", else the first enabled camera.
  static Camera* main();
  // Enabled cameras on active objects, by increasing depth (stable for equal depths).
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Mat4 viewMatrix() const;        // world → camera space (left-handed, +z forward)
  Mat4 projectionMatrix() const;  // camera space → GL clip space
  Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;  // screen.z: distance along the view axis
  Vec3 ScreenToWorldPoint(float px, float py, float distance) const {
    return ScreenToWorldPoint(Vec3(px, py, distance));
  }
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  // From the near plane through the pixel, in world space.
  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ScreenPointToRay(Vec2 px) const { return ScreenPointToRay(Vec3(px, 0)); }
  Ray ViewportPointToRay(const Vec3& viewport) const;
 private:
  // The inverse of the pose is the costly part, and labels ask for it many times a frame: kept while the
  // pose it came from holds.
  mutable Vec3 viewPosition_{0};
  mutable Quat viewRotation_{1, 0, 0, 0};
  mutable Mat4 view_{1.0f};
  mutable bool viewKept_ = false;
  // Likewise the projection, while the settings it came from hold.
  struct Lens {
    float aspect, size, fov, nearPlane, farPlane;
    Vec2 shift;
    bool orthographic;
    bool operator==(const Lens&) const = default;
  };
  mutable Lens lens_{};
  mutable Mat4 projection_{1.0f};
  mutable bool projectionKept_ = false;
};

}  // namespace engine

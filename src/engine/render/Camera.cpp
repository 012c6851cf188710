#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : World::Get().FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  // Null when no camera is enabled.
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : World::Get().FindObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::pixelWidth() const {
  // At least one pixel, even for an empty rect, so aspect and ScreenToViewportPoint never divide
  // by zero.
  return std::max(1, static_cast<int>(std::lround(Screen::width() * std::clamp(rect.z, 0.0f, 1.0f))));
}

int Camera::pixelHeight() const {
  return std::max(1, static_cast<int>(std::lround(Screen::height() * std::clamp(rect.w, 0.0f, 1.0f))));
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::viewMatrix() const {
  // Scale is ignored, as a camera's view never stretches with its object.
  const Transform& t = transform();
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  if (viewKept_ && position == viewPosition_ && rotation == viewRotation_) return view_;
  Mat4 camToWorld = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
  view_ = glm::inverse(camToWorld);
  viewPosition_ = position;
  viewRotation_ = rotation;
  viewKept_ = true;
  return view_;
}

Mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  const Lens lens{a, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, lensShift, orthographic};
  if (projectionKept_ && lens == lens_) return projection_;
  const Mat4 shift = glm::translate(Mat4(1.0f), Vec3(-2 * lensShift.x, -2 * lensShift.y, 0));
  if (orthographic) {
    const float h = orthographicSize;
    projection_ = shift * glm::orthoLH_NO(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
  } else {
    projection_ = shift * glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
  }
  lens_ = lens;
  projectionKept_ = true;
  return projection_;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 view = viewMatrix() * Vec4(world, 1);
  const Vec4 clip = projectionMatrix() * view;
  // Points behind a perspective camera still get a finite (mirrored) answer, as callers only check z.
  const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& vp) const {
  // Maps 0..1 to -1..1 and takes the lens shift back out, so it must mirror projectionMatrix. With
  // a shift of -0.05, viewport y 0.55 gives 0.1 - 0.1 = 0, back on the view axis.
  const float nx = vp.x * 2 - 1 + 2 * lensShift.x, ny = vp.y * 2 - 1 + 2 * lensShift.y, d = vp.z;
  Vec3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, d};
  } else {
    // Half the view height at distance 1, which grows linearly with d: at 60 degrees it is about
    // 0.577, so the top edge at distance 10 lies about 5.77 up.
    const float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {nx * halfH * aspect() * d, ny * halfH * d, d};
  }
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& vp) const {
  // On an 800 pixel wide screen, a rect with x 0.5 and width 0.5 puts viewport x 0.5 at 400 + 200
  // = 600.
  return {rect.x * Screen::width() + vp.x * pixelWidth(), rect.y * Screen::height() + vp.y * pixelHeight(), vp.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
  return {(s.x - rect.x * Screen::width()) / pixelWidth(), (s.y - rect.y * Screen::height()) / pixelHeight(), s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec3& vp) const {
  // Going through two depths suits both projections: orthographic rays come out parallel,
  // perspective ones spread. The z passed in is ignored, and the near and far planes must differ
  // for the direction to exist.
  const Vec3 nearPoint = ViewportToWorldPoint(Vec3(vp.x, vp.y, nearClipPlane));
  const Vec3 farPoint = ViewportToWorldPoint(Vec3(vp.x, vp.y, farClipPlane));
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine

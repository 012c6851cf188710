/*
 * Maps a world point to canvas units, and the pointer to a world point, through the main camera.
 * Without a camera both log a warning and return a fallback.
 */
#include "game/shell/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace game {

using engine::Camera;
using engine::Screen;
using engine::Vec3;

Vec3 Utils::WorldToUI(const Vec3& world) {
  Camera* cam = Camera::main();
  if (!cam) {
    engine::Log::Warn("WorldToUI: no main camera");
    return Vec3(0);
  }
  const Vec3 v = cam->WorldToViewportPoint(world);
  // Viewport 0.75 with camera and screen both 1080 pixels wide gives 0.25 * 1080 / 1.5 = 180.
  const float x = (v.x - 0.5f) * static_cast<float>(cam->pixelWidth()) / (static_cast<float>(Screen::width()) / 720.0f);
  const float y =
      (v.y - 0.5f) * static_cast<float>(cam->pixelHeight()) / (static_cast<float>(Screen::height()) / 1280.0f);
  return {x, y, 0};
}

Vec3 Utils::UIToWorld(const engine::Transform& trans) {
  Camera* cam = Camera::main();
  if (!cam) {
    engine::Log::Warn("UIToWorld: no main camera");
    return trans.position();
  }
  // Only the depth comes from trans; x and y are the pointer's, so the result lies under the
  // pointer, level with the object.
  const float depth = cam->WorldToScreenPoint(trans.position()).z;
  const Vec3 pointer = engine::Input::mousePosition();
  return cam->ScreenToWorldPoint(Vec3(pointer.x, pointer.y, depth));
}

}  // namespace game

/*
 * Computes the field of view once, in Awake, from the ratio of the reference aspect to the
 * screen's.
 */
#include "game/shell/CameraAuto.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace game {

void CameraAuto::Awake() {
  auto_width = static_cast<float>(engine::Screen::width());
  auto_height = static_cast<float>(engine::Screen::height());
  if (auto_height <= 0 || screne_height <= 0) return;
  // A 1080 x 2400 screen gives 60 * 0.5625 / 0.45 = 75: a narrower screen gets a larger angle.
  auto_size = camInitSize * (screne_width / screne_height) / (auto_width / auto_height);
  if (auto* cam = gameObject().GetComponent<engine::Camera>()) cam->fieldOfView = auto_size;
}

}  // namespace game

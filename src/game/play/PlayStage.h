#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/data/GameType.h"
#include "game/play/SoundType.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

// The 3D stage every mode plays on: its camera and light, the sounds and vibration, the pieces' looks
// by level. The field controller keeps it; the other modes reach it through PlayModes::Stage().
class PlayStage {
 public:
  virtual ~PlayStage() = default;

  // Light, camera and the field's per-run state for that mode, before the mode's own start.
  virtual void SetStage(GameType mode) = 0;
  virtual engine::Texture* GetTexture(int level) = 0;
  virtual engine::Color GetColor(int level) const = 0;
  // The number a level's piece shows ("2", "4" … "2048", "4k" …); empty beyond the list.
  virtual std::string GetTargetText(int level) = 0;
  virtual void PlaySoundEffect(SoundType type) = 0;
  virtual void Vibrate() = 0;
  virtual void MoveCamera(engine::Vec3 position, bool isImmediately) = 0;
  // Home from a mode on the field: pooled pieces back, maps dropped, the home screen shown.
  virtual void LeaveStage() = 0;
  // The background music on or off.
  virtual void SetMusic(bool on) = 0;
  // The drop reward: counts one exit of it (true on every second one); drops count again.
  virtual bool CountExitIsSecond() = 0;
  virtual void ResumeDropCount() = 0;
};

}  // namespace game

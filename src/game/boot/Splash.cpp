/*
 * Loads a scene in the background while counting a percentage up one point per frame, with
 * activation held back until the count is complete. The first loop follows the loader's progress;
 * the second finishes the count from wherever it stands.
 */
#include "game/boot/Splash.h"

#include <string>

#include "engine/resources/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void Splash::Start() { StartRoutine(LoadingScene()); }

void Splash::SetLoadingPercentage(int DisplayProgress) {
  if (m_Slider) m_Slider->fillAmount = static_cast<float>(DisplayProgress) * 0.01f;
  if (m_Text) m_Text->text = std::to_string(DisplayProgress) + "%";
}

engine::Routine Splash::LoadingScene() {
  int displayProgress = 0;
  int toProgress = 0;
  auto op = engine::SceneLoader::LoadSceneAsync("Main");
  op->allowSceneActivation = false;
  while (op->progress() < 0.9f && !op->isDone()) {
    // Progress 0.456 gives a target of 45; the inner loop then shows each number up to it.
    toProgress = static_cast<int>(op->progress() * 100);
    bool advanced = false;
    while (displayProgress < toProgress) {
      ++displayProgress;
      SetLoadingPercentage(displayProgress);
      advanced = true;
      co_await engine::EndOfFrame();
    }
    // The loader moves on between frames; re-reading it at once would spin the main thread.
    if (!advanced) co_await engine::NextFrame();
  }
  toProgress = 100;
  while (displayProgress < toProgress) {
    ++displayProgress;
    SetLoadingPercentage(displayProgress);
    co_await engine::EndOfFrame();
  }
  // Released last, so the new scene cannot take over before 100 % has been set.
  op->allowSceneActivation = true;
}

}  // namespace game

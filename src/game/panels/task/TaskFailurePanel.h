#pragma once

#include <string>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The timed task ran out: the goal that was missed, a give-up and a video for one more try.
class TaskFailurePanel : public BasePanel {
 public:
  engine::Text* goalText = nullptr;
  engine::Button* giveUpBtn = nullptr;
  engine::Button* retryBtn = nullptr;  // video

  void Start() override;
  using BasePanel::Show;
  void Show(const std::string& goal);
  // The task is taken and the next one starts.
  void GiveUp();
  // After the video the same task runs again from its start; a video that fails or closes early gives nothing.
  void Retry();
};

}  // namespace game

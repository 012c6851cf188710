#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The loading screen: loads "Main" in the background while its bar counts to 100 %.
class Splash : public engine::Component {
 public:
  engine::Image* m_Slider = nullptr;
  engine::Text* m_Text = nullptr;

  void Start() override;
  void SetLoadingPercentage(int DisplayProgress);

 private:
  engine::Routine LoadingScene();
};

}  // namespace game

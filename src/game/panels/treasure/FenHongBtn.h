#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The HUD's dividend button: today's dividend on its face; a tap opens the ranking.
class FenHongBtn : public engine::Component {
 public:
  engine::Text* text = nullptr;

  void Init();
  void Btn();
};

}  // namespace game

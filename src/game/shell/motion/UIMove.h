#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// The winners' ticker: two labels (a made-up user and an amount) scroll left, jump back and change.
class UIMove : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIMove)
  float value = 1;
  float time = 0.5f;
  float wait = 0;
  std::array<int, 3> NUM{100, 200, 150};

  void Awake() override;
  void Start() override;
  void Stop();

 private:
  void Scroll();
  void Wrap();
  void SetTexts(const std::string& user);
  engine::TweenRef scroll;
  bool stopped = false;
};

}  // namespace game

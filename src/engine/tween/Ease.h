#pragma once

namespace engine {

// The usual easing curves. The tween default is OutQuad.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InSine, OutSine, InOutSine,
  InElastic, OutElastic, InOutElastic,
};

// Eased progress for t in [0, 1]. The ends are exact (0 → 0, 1 → 1) so tweens land on their end values;
// Back and Elastic overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine

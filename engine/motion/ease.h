#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  Step
};

/// Bends a share of time, 0..1, into a share of the way. Back and elastic eases overshoot; all start at 0 and end at 1.
float Eased(Ease ease, float share);

}  // namespace engine

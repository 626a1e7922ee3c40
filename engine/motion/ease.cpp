/*
 * Maps a share of time to a share of the way, with both ends settled before a curve is chosen, so
 * each formula only sees a t strictly between 0 and 1.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a quarter as high as the last.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // A parabola with its lowest value, 1 - height, at top. Neighbours meet at 1: at x = 1 the
  // second gives 0.25 + 0.75.
  const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Written as a negation so that NaN gives 0 as well.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutBounce: return OutBounce(t);
    // At t = 1 this would give about 1.0005; the early return makes the end exact.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace engine

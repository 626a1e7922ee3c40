#include "engine/motion/spring.h"

#include <cmath>

namespace engine {

// In the goal's frame, the gap e obeys e'' + 2 w e' + w^2 e = 0, whose solution is (e0 + (e0' + w e0) t) e^(-w t).
void Spring::Step(Vec3 goal, Vec3 goalVelocity, float rate, float seconds) {
  if (seconds <= 0) return;
  const Vec3 gap = position - goal, closing = velocity - goalVelocity;
  const Vec3 lasting = closing + rate * gap;
  const float decay = std::exp(-rate * seconds);
  position = goal + goalVelocity * seconds + (gap + lasting * seconds) * decay;
  velocity = goalVelocity + (closing - rate * lasting * seconds) * decay;
}

}  // namespace engine

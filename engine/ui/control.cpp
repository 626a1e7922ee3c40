/*
 * Gives controls a least tap area, and pressables a squash that springs back on release.
 */
#include "engine/ui/control.h"

#include "engine/motion/ease.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kSquashSeconds = 0.06f, kSpringSeconds = 0.45f;

}  // namespace

bool Control::Catches(Vec2 point) const {
  const Box box = Area().LocalBox();
  return Box::Around(box.Center(), glm::max(box.Size(), kLeastTarget)).Contains(point);
}

void Pressable::Animate(Inherited& inherited) const {
  Control::Animate(inherited);
  const auto since = static_cast<float>(Time().RealNow() - changedAt);
  // OutElastic overshoots 1, so after a release the depth dips below 0 for a moment and the
  // control passes its own size before it settles.
  const float depth = isPressed ? Eased(Ease::OutQuad, Clamp01(since / kSquashSeconds))
                                : 1 - Eased(Ease::OutElastic, Clamp01(since / kSpringSeconds));
  // A squash of 0.1 at full depth leaves 0.94 of the width and 0.86 of the height.
  if (depth != 0) inherited.Scale(Area().LocalBox().Center(), 1.0f - Vec2(0.6f, 1.4f) * squash * depth);
}

void Pressable::SetPressed(bool pressed) {
  isPressed = pressed;
  changedAt = Time().RealNow();
}

}  // namespace engine

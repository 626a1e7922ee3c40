/*
 * Swells and fades what its object inherits for a moment after Play, changing no stored transform.
 */
#include "engine/ui/pop.h"

#include "engine/scene/world.h"

namespace engine {

void Pop::Play() { startedAt = Time().RealNow(); }

void Pop::OnEnable() {
  if (whenShown) Play();
}

void Pop::Animate(Inherited& inherited) const {
  if (!startedAt || Time().RealNow() >= *startedAt + seconds) return;
  const float share = static_cast<float>(Time().RealNow() - *startedAt) / seconds;
  inherited.Scale(Area().LocalBox().Center(), Vec2(Lerp(from, 1.0f, Eased(Ease::OutBack, share))));
  // Full at halfway: a share of 0.25 gives half the alpha.
  if (fades) inherited.alpha *= Clamp01(2 * share);
}

}  // namespace engine

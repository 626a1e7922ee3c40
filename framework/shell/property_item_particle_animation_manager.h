#pragma once

#include "framework/shell/property_item_particle_animation.h"

namespace pelmora {

/// Flies a gain to its counter as a burst of icons. Positions are world points of the interface camera.
class PropertyItemParticleAnimationManager : public Component {
 public:
  /// With `defaultTarget` it flies to the kind's own counter. A kind that has no emitter never calls back.
  void PlayParticleAnimation(PropertyItemType propertyItemType, int count, Vec3 startPosition,
                             Vec3 targetPosition = kZero, bool defaultTarget = true, Callback<> onEndAnimation = {});

 private:
  void OnWake() override;

  std::vector<Ref<PropertyItemParticleAnimation>> starItemParticles;
  Ref<engine::ParticleSystem> moneyParticle, cryptoParticle;  ///< These take the city's look.
  int maxCount = 20;

  BIND_FIELDS(starItemParticles, moneyParticle, cryptoParticle, maxCount)
};

}  // namespace pelmora

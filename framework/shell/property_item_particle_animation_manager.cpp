/*
 * Picks the first emitter of the asked kind, moves it to the start and hands it the run. On
 * waking, it gives the money and crypto particles the current city's materials.
 */
#include "framework/shell/property_item_particle_animation_manager.h"

#include "engine/render/particle_system.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_info.h"
#include "game/progression/cities/city_manager.h"
#include "game/simulation/items/item_info.h"

namespace pelmora {

void PropertyItemParticleAnimationManager::OnWake() {
  const auto city = Locate<CityManager>()->CurrentCityInfo();
  moneyParticle->material = city->MoneyParticleMaterial;
  cryptoParticle->material = city->itemInfo->ParticleMaterial;
}

void PropertyItemParticleAnimationManager::PlayParticleAnimation(PropertyItemType propertyItemType, int count,
                                                                 Vec3 startPosition, Vec3 targetPosition,
                                                                 bool defaultTarget, Callback<> onEndAnimation) {
  for (const auto& emitter : starItemParticles) {
    if (emitter->propertyItemType != propertyItemType) continue;
    const Vec2 target = defaultTarget ? emitter->DefaultTargetPosition->Position() : targetPosition;
    // Must come before MoveToTarget, which measures the total distance from the emitter's
    // position.
    emitter->Self().SetPosition(startPosition);
    // With the default cap, a count of 500 flies as 20 icons.
    emitter->MoveToTarget(target, std::min(count, maxCount), std::move(onEndAnimation));
    return;
  }
}

}  // namespace pelmora

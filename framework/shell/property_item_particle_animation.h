#pragma once

#include "framework/vocabulary.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace pelmora {

enum class PropertyItemType { Star = 0, Money = 1, VantrelCoin = 2, Gem = 3, Crypto = 4 };

/// Bursts the icons of one currency from its object's emitter, then pulls them one by one into a counter. The pull
/// keeps the emitter's clock.
class PropertyItemParticleAnimation : public Component {
 public:
  /// A run that is under way starts anew: its callback is dropped, and its particles join the new ones.
  void MoveToTarget(Vec2 target, int count, Callback<> onEndAnimation);

  Ref<Object> DefaultTargetPosition;
  PropertyItemType propertyItemType = PropertyItemType::Star;

 private:
  void OnWake() override;
  void OnFrame() override;

  void Pull(engine::Particle& particle, float delta);

  Ref<engine::ParticleSystem> system;
  int activeCount = 0;  ///< How many particles, from the first, are being pulled.
  float timer = 0;      ///< Since one more was.
  float totalDistance = 0;
  Vec2 currentTarget{0, 0};
  float delayTimer = 0;
  double lastSfxPlayTime = 0;
  Callback<> OnEndAnimation;
  bool activeAnimation = false;

  BIND_FIELDS(DefaultTargetPosition, propertyItemType)
};

}  // namespace pelmora

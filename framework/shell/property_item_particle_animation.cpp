/*
 * MoveToTarget starts a burst and arms the state that OnFrame works through: a half-second spread,
 * then a pull on one more particle about every 0.05 seconds, and the callback once no particle is
 * left. Pull ties a particle's remaining life to its distance from the target, and arrival ends
 * it.
 */
#include "framework/shell/property_item_particle_animation.h"

#include "engine/render/particle_system.h"
#include "framework/audio/audio_manager.h"

namespace pelmora {
namespace {

constexpr float kSpreadSeconds = 0.5f;
constexpr float kSecondsBetweenPulls = 0.05f;
constexpr float kSecondsBetweenSounds = 0.05f;
constexpr float kArrivalDistance = 0.05f;
constexpr float kPullPerSecond = 10;

}  // namespace

void PropertyItemParticleAnimation::OnWake() { system = Self().Get<engine::ParticleSystem>(); }

void PropertyItemParticleAnimation::MoveToTarget(Vec2 target, int count, Callback<> onEndAnimation) {
  AudioManager::instance->PlaySound2D(AudioGroupType::ParticlePropertyStart);
  delayTimer = kSpreadSeconds;
  currentTarget = target;
  OnEndAnimation = std::move(onEndAnimation);
  totalDistance = glm::distance(Self().Position(), Vec3(target, 0));
  activeCount = 0;
  system->burst = count;
  system->Play();
  activeAnimation = true;
}

void PropertyItemParticleAnimation::OnFrame() {
  if (!activeAnimation) return;
  const float delta = system->FrameSeconds();
  delayTimer -= delta;
  if (delayTimer > 0) return;

  const std::span<engine::Particle> particles = system->Particles();
  timer += delta;
  if (timer >= kSecondsBetweenPulls - engine::kTimeSlack) {
    activeCount = std::min(Count(particles), activeCount + 1);
    timer = 0;
  }
  // activeCount is capped only when the timer fires, so on other frames it may exceed the
  // particles left.
  for (engine::Particle& particle : particles.first(std::min(Count(particles), activeCount))) Pull(particle, delta);

  if (particles.empty()) {
    // Ended first: the callback may start another run.
    activeAnimation = false;
    std::exchange(OnEndAnimation, {})();
  }
}

void PropertyItemParticleAnimation::Pull(engine::Particle& particle, float delta) {
  const float distance = glm::distance(Vec2(particle.position), currentTarget);
  if (distance > kArrivalDistance) {
    // A 0.02 second frame covers a fifth of the remaining way; from 0.1 seconds on, the clamp
    // stops at the target.
    particle.position = Lerp(particle.position, Vec3(currentTarget, 0), Clamp01(delta * kPullPerSecond));
    // At half the total distance, half the start lifetime remains. The floor prevents a division
    // by zero when the burst starts on its target.
    particle.remainingLifetime = particle.startLifetime * distance / std::max(totalDistance, kArrivalDistance);
    return;
  }
  particle.remainingLifetime = 0;
  if (system->Now() - lastSfxPlayTime >= kSecondsBetweenSounds - engine::kTimeSlack) {
    lastSfxPlayTime = system->Now();
    AudioManager::instance->PlaySound2D(AudioGroupType::ParticlePropertyGet);
  }
}

}  // namespace pelmora

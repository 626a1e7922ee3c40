#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/render/flat_pass.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// The particles' own random numbers: adding an effect to a scene must not change how the game goes.
struct Scatter {
  RandomGenerator random{7};
};

}  // namespace

void ParticleSystem::Play() {
  isEmitting = rate > 0;
  elapsed = owed = 0;
  Emit(burst);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && Count(particles) < kMostParticles; ++i) particles.push_back(MakeParticle());
}

void ParticleSystem::OnEnable() {
  FlatVisual::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  FlatVisual::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  const float delta = FrameSeconds();
  const float keptSpeed = std::exp(-drag * delta);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity - kUp * (gravity * delta)) * keptSpeed;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.remainingLifetime -= delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });

  if (!isEmitting) return;
  owed += rate * delta;
  Emit(Saturate<int>(owed));
  owed -= std::floor(owed);
  elapsed += delta;
  if (duration > 0 && elapsed >= duration) Stop();
}

Particle ParticleSystem::MakeParticle() const {
  RandomGenerator& random = Service<Scatter>().random;
  const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };

  // In space the cosine is picked, not the angle, so that the directions cover the cone evenly.
  const float tilt = isPlanar ? pick({-spread, spread}) : Degrees(std::acos(pick({std::cos(Radians(spread)), 1})));
  const float heading = isPlanar ? 0 : pick({0, 360});
  const Vec3 direction = Self().Rotation() * FromEuler({0, heading, tilt}) * kUp;

  Particle particle;
  particle.position = Self().Position() + direction * pick({0, radius});
  particle.velocity = direction * pick(speed);
  particle.startLifetime = particle.remainingLifetime = pick(lifetime);
  particle.size = pick(size);
  particle.spin = pick(spin);
  if (!colors.empty()) particle.color = random.Pick(colors);
  return particle;
}

void ParticleSystem::AddQuads(FlatPass& pass, const View& view) const {
  if (particles.empty()) return;
  const Material& finish = OrPlain(material);
  const gl::Texture& texture = finish.texture ? finish.texture->Texture() : pass.Disc();
  const Vec2 sides(texture.Width(), texture.Height());
  const Vec2 shape = sides / (2 * std::max(sides.x, sides.y));
  for (const Particle& particle : particles) {
    const float left = Clamp01(Share(particle.remainingLifetime, particle.startLifetime));
    const Vec2 half = shape * (particle.size * Lerp(endScale, 1.0f, left));
    Color color = particle.color * finish.color;
    if (left < fade) color.a *= left / fade;
    const Quat rotation = view.rotation * FromEuler({0, 0, particle.angle});
    pass.Add(texture, particle.position, rotation * kRight * half.x, rotation * kUp * half.y, color);
  }
}

}  // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/render/flat_visual.h"
#include "engine/render/material.h"

namespace engine {

/// One particle, in world space.
struct Particle {
  Vec3 position = kZero;
  Vec3 velocity = kZero;
  float startLifetime = 1;
  float remainingLifetime = 1;  ///< At 0 it is removed, late in the same frame.
  float size = 1;
  float angle = 0;
  float spin = 0;
  Color color = kWhite;
};

/// Throws out small pictures that face the camera. A pair of numbers is a range to pick from.
/// They live with or without a picture, and take nothing from the game's random numbers.
class ParticleSystem : public FlatVisual {
 public:
  static constexpr int kMostParticles = 1000;

  OptionalAsset<Material> material;  ///< Without a texture the particles are discs.
  int burst = 0;                     ///< Thrown at once by Play.
  float rate = 0;                    ///< Thrown each second from Play on,
  float duration = 0;                ///< for this long; 0 is until Stop.
  bool playOnEnable = false;
  bool realTime = false;  ///< It lives on real time, and so goes on while game time stands still.

  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  Vec2 size{0.2f, 0.2f};
  Vec2 spin{0, 0};            ///< Degrees a second.
  std::vector<Color> colors;  ///< Each particle takes one of them.
  float spread = 180;         ///< Degrees off the object's up.
  float radius = 0;           ///< They start up to this far along their way.
  bool isPlanar = false;      ///< They stay in the object's xy plane, as in the interface.
  float gravity = 0;          ///< Units a second squared, downwards.
  float drag = 0;             ///< The share of its speed that a particle loses in a second, and more than 1 is quicker.
  float endScale = 1;         ///< The factor of its size at the end of its life.
  float fade = 0;             ///< The last share of its life, in which it fades out.

  /// Particles that are still alive stay.
  void Play();

  /// Throws no more; those that are alive live on.
  void Stop() { isEmitting = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return isEmitting || !particles.empty(); }

  /// The seconds of this frame, and the time now, on the clock that it lives on: for what moves its particles too.
  float FrameSeconds() const { return realTime ? kFrameSeconds : Time().Delta(); }
  double Now() const { return realTime ? Time().RealNow() : Time().Now(); }

  /// Seconds for which it has been throwing; 0 when it is not.
  float PlaybackTime() const { return isEmitting ? elapsed : 0; }

  /// The living ones, oldest first, to read and to change. Valid until the next Emit or the end of the frame.
  std::span<Particle> Particles() { return particles; }

  void AddQuads(FlatPass& pass, const View& view) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  Particle MakeParticle() const;

  std::vector<Particle> particles;
  bool isEmitting = false;
  float elapsed = 0;
  float owed = 0;  ///< The part of a particle that `rate` has earned so far.

  BIND_BASE(FlatVisual)
  BIND_FIELDS(material, burst, rate, duration, playOnEnable, realTime, lifetime, speed, size, spin, colors, spread,
              radius, isPlanar, gravity, drag, endScale, fade)
  BIND_METHODS(Play, Stop, Emit)
};

}  // namespace engine

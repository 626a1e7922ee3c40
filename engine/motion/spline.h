#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/motion/playback.h"

namespace engine {

/// A path through points given in its object's space, measured so that equal shares are equal distances.
class Spline : public Component {
 public:
  /// At least two.
  void SetPoints(std::vector<Vec3> newPoints);

  /// In the world. The share is clamped to 0..1.
  Vec3 PointAt(float share) const;
  Vec3 DirectionAt(float share) const;

  /// In its object's space.
  float Length() const { return distances.back(); }

  /// The path as short straight pieces, in its object's space: what a wire is drawn along.
  const std::vector<Vec3>& Corners() const { return corners; }

 private:
  void OnBound() override { Measure(); }
  void Measure();

  std::vector<Vec3> points;
  bool smooth = false;  ///< A curve through the points rather than straight lines between them.
  std::vector<Vec3> corners{kZero, kZero};
  std::vector<float> distances{0, 0};  ///< From the start to each corner.

  BIND_FIELDS(points, smooth)
};

/// Carries its object along a spline at an even pace.
class SplineFollower : public Playback {
 public:
  /// Goes to the start, and sets off if told to.
  void Restart(bool andPlay = true);
  void Play();
  void Pause() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  OptionalRef<Spline> spline;
  float duration = 1;  ///< Seconds from end to end.

  Event<> OnArrived;

 private:
  void OnEnable() override;
  bool Advance(float seconds) override;
  void Place();

  bool autoplay = false;
  bool loop = false;
  bool faceForward = false;
  bool isPlaying = false;
  float elapsed = 0;

  BIND_BASE(Playback)
  BIND_FIELDS(spline, duration, autoplay, loop, faceForward)
};

}  // namespace engine

/*
 * Turns points into a path measured by length and carries objects along it. Measure fills corners
 * and distances side by side, PointAt searches the distances to find a place, and the follower
 * turns its elapsed time into a share for PointAt.
 */
#include "engine/motion/spline.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

constexpr int kPiecesPerCurve = 12;

/// The point between b and c on the curve that also passes through a and d.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

void Spline::SetPoints(std::vector<Vec3> newPoints) {
  points = std::move(newPoints);
  Measure();
}

void Spline::Measure() {
  if (points.size() < 2) throw DataError("give at least two points");
  // Clamping the index repeats the end points, which gives the first and last curves their missing
  // neighbours.
  const auto point = [&](int index) { return points[std::clamp(index, 0, Count(points) - 1)]; };
  corners = {points[0]};
  for (int i = 0; i + 1 < Count(points); ++i) {
    // Stops short of the next point, which is added below. Three points make 1 + 2 * 12 = 25
    // corners if smooth, else 3.
    for (int piece = 1; smooth && piece < kPiecesPerCurve; ++piece) {
      corners.push_back(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), Share(piece, kPiecesPerCurve)));
    }
    corners.push_back(point(i + 1));
  }
  distances = {0};
  for (size_t i = 1; i < corners.size(); ++i)
    distances.push_back(distances.back() + glm::distance(corners[i - 1], corners[i]));
}

Vec3 Spline::PointAt(float share) const {
  const float distance = Clamp01(share) * Length();
  // The search leaves out both ends, so next and next - 1 are valid indices. With distances 0, 3,
  // 7 and a share of 0.5, 3.5 gives next = 2 and within = 0.125.
  const size_t next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
  const float within = Share(distance - distances[next - 1], distances[next] - distances[next - 1]);
  return Self().ToWorld(Lerp(corners[next - 1], corners[next], within));
}

Vec3 Spline::DirectionAt(float share) const {
  constexpr float kNearby = 0.005f;
  return Normalized(PointAt(Clamp01(share) + kNearby) - PointAt(Clamp01(share) - kNearby));
}

void SplineFollower::OnEnable() {
  if (autoplay) Restart();
  if (isPlaying) KeepAdvancing();
}

void SplineFollower::Restart(bool andPlay) {
  elapsed = 0;
  isPlaying = false;
  Place();
  if (andPlay) Play();
}

void SplineFollower::Play() {
  isPlaying = true;
  KeepAdvancing();
}

bool SplineFollower::Advance(float seconds) {
  if (!isPlaying || !spline) return isPlaying = false;
  elapsed += seconds;
  const bool hasArrived = elapsed + kTimeSlack >= duration;
  if (hasArrived) {
    // A loop keeps the surplus: 2.1 seconds of 2 go on from 0.1.
    elapsed = loop ? elapsed - duration : duration;
    isPlaying = loop;
  }
  Place();
  // Raised after placing and before isPlaying is read, so a listener's Restart keeps the follower
  // going.
  if (hasArrived) OnArrived.Raise();
  return isPlaying;
}

void SplineFollower::Place() {
  const float share = duration > 0 ? elapsed / duration : 1;
  Self().SetPosition(spline->PointAt(share));
  if (faceForward) Self().SetRotation(LookRotation(spline->DirectionAt(share)));
}

}  // namespace engine

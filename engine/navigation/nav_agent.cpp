/*
 * Moves agents along ways found on the navigation mesh. SetDestination notes the goal and drops
 * the old way; Advance, called by the navigation service for agents that have a destination, plans
 * when the plan is out of date, walks one stride and checks for arrival. The corners, nextCorner
 * and wayLeft describe one plan and belong together: Plan sets them and Walk uses them up.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/navigation.h"

namespace engine {
namespace {

/// Places closer than this are the same.
constexpr float kSlack = 0.01f;

constexpr size_t kUsualCorners = 24;

}  // namespace

void NavAgent::SetDestination(Vec3 point) {
  destination = point;
  if (glm::length(Flat(point - Self().Position())) <= stoppingDistance) return ResetPath();
  corners.clear();
  hasDestination = true;
  isPlanned = false;
}

void NavAgent::ResetPath() {
  corners.clear();
  hasDestination = false;
  pace = 0;
  velocity = kZero;
}

bool NavAgent::IsOnMesh() const {
  if (!IsLive()) return false;
  const Vec2 place = OnGround(Self().Position());
  const std::optional<Vec2> nearest = Service<Navigation>().Mesh().Nearest(place);
  return nearest && glm::distance(*nearest, place) <= kSlack;
}

bool NavAgent::Warp(Vec3 point) {
  const std::optional<Vec2> nearest = Service<Navigation>().Mesh().Nearest(OnGround(point));
  if (!nearest) return false;
  ResetPath();
  Self().SetPosition(AtHeight(*nearest, point.y));
  return true;
}

void NavAgent::OnEnable() {
  corners.reserve(kUsualCorners);
  Service<Navigation>().agents.push_back(this);
}

void NavAgent::OnDisable() {
  if (!IsEnabled()) ResetPath();
  std::erase(Service<Navigation>().agents, this);
}

void NavAgent::Advance(Navigation& navigation, float seconds) {
  const Vec3 position = Self().Position();
  const Vec2 place = OnGround(position);
  // Taken before planning, so a way found in this very call is not reset by it, even if the agent
  // arrives at once.
  const bool hadPath = HasPath();
  const bool wasMoved = glm::distance(place, lastPlace) > kSlack;
  // A search that found nothing counts as planned too, so it is repeated only when the mesh
  // version changes or the object is moved away from lastPlace.
  if (!isPlanned || wasMoved || plannedMeshVersion != navigation.meshVersion) Plan(navigation, place);
  lastPlace = place;
  if (isStopped || !HasPath()) {
    pace = 0;
    velocity = kZero;
    return;
  }
  lastPlace = Walk(place, seconds);
  Self().SetPosition(AtHeight(lastPlace, position.y));
  const bool hasArrived = nextCorner == corners.size() || (stoppingDistance > 0 && wayLeft <= stoppingDistance);
  if (hasArrived && hadPath) ResetPath();
}

// From off the mesh, the first leg leads onto it.
void NavAgent::Plan(Navigation& navigation, Vec2 from) {
  navigation.Mesh().FindPath(from, OnGround(destination), corners);
  plannedMeshVersion = navigation.meshVersion;
  isPlanned = true;
  nextCorner = 0;
  wayLeft = 0;
  for (Vec2 corner : corners) wayLeft += glm::distance(std::exchange(from, corner), corner);
}

Vec2 NavAgent::Walk(Vec2 from, float seconds) {
  // Never less than kSlack, so the pace limit below stays above zero and the last bit of the way
  // gets finished.
  const float brakingWay = std::max(wayLeft - stoppingDistance, kSlack);
  const float push = std::max(acceleration, 0.0f);
  // The root is the highest pace from which braking still ends at the goal. With an acceleration
  // of 8 and 0.25 m left it is sqrt(2 * 8 * 0.25) = 2 m/s.
  pace = std::min({pace + push * seconds, std::max(speed, 0.0f), std::sqrt(2 * push * brakingWay)});
  float stride = std::min(pace * seconds, brakingWay);
  wayLeft -= stride;
  for (; nextCorner < corners.size(); from = corners[nextCorner++]) {
    const Vec2 leg = corners[nextCorner] - from;
    const float length = glm::length(leg);
    // With a stride of zero or more, length cannot be zero in the divisions below. A first corner
    // right where the agent stands has length zero and is simply passed.
    if (length > stride) {
      velocity = AtHeight(leg * (pace / length), 0);
      return from + leg * (stride / length);
    }
    stride -= length;
  }
  return from;
}

}  // namespace engine

/*
 * Walks the player by holding the joystick, one frame at a time. WalkTo hands the goal to Steer,
 * which before each frame waits until the player is free, plans the way again and points the stick
 * at the next corner. Whichever way Steer ends, WalkTo lets go of the stick.
 */
#include "tools/drive/walker.h"

#include <fmt/core.h>

#include "engine/navigation/navigation.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/simulation/player/player.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using engine::Vec2;
using pelmora::Locate;
using pelmora::Player;

constexpr int kLongestFreeze = 60 * engine::kFramesPerSecond;
constexpr int kLongestStandstill = 3 * engine::kFramesPerSecond;

// Metres.
constexpr float kArrived = 0.12f;
constexpr float kBrakingDistance = 0.4f;
constexpr float kLeastProgress = 0.05f;
constexpr float kPadReach = 1.3f;
constexpr float kFarthestFromFloor = 2;

Vec2 OnGround(engine::Vec3 point) { return {point.x, point.z}; }

Vec2 PlayerPosition() { return OnGround(Locate<Player>()->Self().Position()); }

/// Outside the trade room the view, and with it the joystick, is turned by 45 degrees.
Vec2 DeflectionFor(Vec2 way) {
  if (Locate<pelmora::CameraManager>()->InRoom()) return way;
  return OnGround(engine::FromEuler({0, -45, 0}) * engine::Vec3(way.x, 0, way.y));
}

/// What is left of a way, from where the player stands.
struct Route {
  Vec2 next;
  float length;
};

/// Planned anew each frame: doors open, and buildings spring up on the way.
Route Plan(Vec2 goal, std::vector<Vec2>& corners) {
  const Vec2 here = PlayerPosition();
  const bool found = engine::Service<engine::Navigation>().Mesh().FindPath(here, goal, corners);
  // The path may end short of the goal, as when the goal is off the floor. Up to 2 m of gap counts
  // as arriving near enough.
  if (!found || glm::distance(corners.back(), goal) > kFarthestFromFloor) throw Failure("there is no way");

  // Corner 0 is passed over as the start, unless it is the only one. Corners within 0.12 m are
  // skipped too, since so short a way gives no steady direction.
  size_t first = std::min<size_t>(1, corners.size() - 1);
  while (first + 1 < corners.size() && glm::distance(here, corners[first]) < kArrived) ++first;
  Route route{corners[first], glm::distance(here, corners[first])};
  for (size_t i = first + 1; i < corners.size(); ++i) route.length += glm::distance(corners[i - 1], corners[i]);
  return route;
}

void Steer(Driver& driver, Vec2 goal, const std::function<bool()>& givesUp) {
  std::vector<Vec2> corners;
  float shortest = INFINITY;
  // Counts frames since the way last became at least 5 cm shorter than its shortest so far. Time
  // spent frozen is not counted, because WaitUntilFree runs its own frames.
  for (int standstill = 0; standstill < kLongestStandstill; ++standstill) {
    if (givesUp && givesUp()) return;
    // A pad that opens a dialog stops the player at its edge.
    const bool isFrozen = Locate<Player>()->forceTask;
    // Empty corners mean that nothing is planned yet, so a freeze from before the walk is waited
    // out instead of taken for arrival.
    if (isFrozen && !corners.empty() && glm::distance(PlayerPosition(), goal) < kPadReach) return;
    WaitUntilFree(driver);
    const Route route = Plan(goal, corners);
    if (route.length < kArrived) return;
    if (route.length < shortest - kLeastProgress) {
      shortest = route.length;
      standstill = 0;
    }
    // Full deflection until 0.4 m are left, then less: at 0.2 m the stick is held halfway, so the
    // player does not overshoot.
    const float power = engine::Clamp01(route.length / kBrakingDistance);
    driver.finger.HoldStick(DeflectionFor(engine::Normalized(route.next - PlayerPosition()) * power));
    driver.RunFrame();
  }
  throw Failure(fmt::format("the player is stuck at {:.1f}, {:.1f}", PlayerPosition().x, PlayerPosition().y));
}

}  // namespace

void WaitUntilFree(Driver& driver) {
  for (int frame = 0; Locate<Player>()->forceTask; ++frame) {
    if (frame == kLongestFreeze) throw Failure("the player stays frozen");
    driver.RunFrame();
  }
}

void WalkTo(Driver& driver, engine::Vec3 goal, const std::function<bool()>& givesUp) {
  try {
    Steer(driver, OnGround(goal), givesUp);
  } catch (...) {
    // Without this the stick would stay held after a Failure and the player would walk on.
    driver.finger.HoldStick({0, 0});
    throw;
  }
  driver.finger.HoldStick({0, 0});
  driver.Wait(2 * engine::kStepSeconds);
}

}  // namespace drive

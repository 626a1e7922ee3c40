/*
 * Builds the wire once, on waking: the route is worked out in world space, pieces are stretched
 * along it, and the same points then shape the spline.
 */
#include "game/simulation/energy/cable.h"

#include "engine/motion/spline.h"

namespace pelmora {
namespace {

constexpr float kHeight = 0.05f;  ///< Of the wire's middle over the floor.
constexpr float kShortestPiece = 0.01f;

Vec3 OnFloor(Vec3 point) { return {point.x, kHeight, point.z}; }

}  // namespace

void Cable::OnWake() {
  std::vector<Vec3> route = Route();
  for (size_t i = 1; i < route.size(); ++i) {
    const float length = glm::distance(route[i - 1], route[i]);
    // A stop in line with the last one gives a corner that coincides with one of them, and a
    // stretch without length has no direction to look in.
    if (length < kShortestPiece) continue;
    piece.CreateAt(Self(), route[i - 1], engine::LookRotation(route[i] - route[i - 1])).SetLocalScale({1, 1, length});
  }
  for (Vec3& point : route) point = Self().ToLocal(point);
  Self().Get<engine::Spline>().SetPoints(std::move(route));
}

std::vector<Vec3> Cable::Route() const {
  std::vector<Vec3> route{OnFloor(from->Position())};
  const auto runTo = [&](Vec3 stop) {
    const Vec3 last = route.back();
    // The corner of the leg: from (0, 0) to (3, 2) on the floor it is (3, 0) with xFirst, else (0,
    // 2).
    route.push_back(xFirst ? Vec3(stop.x, kHeight, last.z) : Vec3(last.x, kHeight, stop.z));
    route.push_back(OnFloor(stop));
  };
  for (const Vec3 stop : via) runTo(stop);
  runTo(to->Position());
  return route;
}

}  // namespace pelmora

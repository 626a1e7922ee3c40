/*
 * Tells where a box in the world shows on the screen and how it ranks under a pixel. While
 * enabled, a collider stands in the router's list as a plain pointer, so OnDisable must take out
 * what OnEnable put in.
 */
#include "engine/ui/pointer_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// The camera whose picture of the layer is not hidden by the background of a later one.
const Camera* CameraShowing(Layer layer) {
  const Camera* camera = Camera::Seeing(layer);
  const auto hides = [&](const Camera* other) { return other->background && other->depth > camera->depth; };
  // The null test comes first because `hides` reads the camera.
  return camera && std::ranges::none_of(Service<Scenery>().All<Camera>(), hides) ? camera : nullptr;
}

}  // namespace

std::optional<Vec2> PointerCollider::CenterPixel() const {
  const Camera* camera = CameraShowing(Self().layer);
  if (!camera) return std::nullopt;
  return camera->WorldToScreen(Self().ToWorld(Middle()));
}

std::optional<Vec2> PointerCollider::RankAt(Vec2 pixel) const {
  const Camera* camera = CameraShowing(Self().layer);
  if (!camera) return std::nullopt;
  const Vec3 eye = camera->ScreenToWorld(pixel);
  const Vec3 from = Self().ToLocal(eye) - Middle();
  // Left at its own length, so that distances along it count in steps of the camera's Forward and
  // compare with `nearest` and `farthest`.
  const Vec3 way = Self().ToLocal(eye + camera->Self().Forward()) - Middle() - from;
  if (way == kZero) return std::nullopt;

  float enters = camera->nearest, leaves = camera->farthest;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    if (std::abs(way[axis]) < 1e-6f) {
      if (std::abs(from[axis]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - from[axis]) / way[axis], b = (half - from[axis]) / way[axis];
    // The ray is inside while it is between both faces on every axis. With a half of 1, a start at
    // -5 and a way of 1, it enters at 4 and leaves at 6.
    enters = std::max(enters, std::min(a, b));
    leaves = std::min(leaves, std::max(a, b));
  }
  if (enters > leaves) return std::nullopt;
  // The depth is negated so that a later camera ranks lower and wins before distance counts.
  return Vec2(-camera->depth, enters);
}

void PointerCollider::OnEnable() { Service<PointerRouter>().colliders.push_back(this); }
void PointerCollider::OnDisable() { std::erase(Service<PointerRouter>().colliders, this); }

void PointerCollider::OnTap() {
  click.Invoke();
  OnClick.Raise();
}

}  // namespace engine

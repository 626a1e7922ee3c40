/*
 * Picks the camera for a layer and converts points between world, viewport and screen. The screen
 * conversions scale those of the viewport, and WorldToViewport and ViewportToWorld undo each
 * other. All of them share HalfExtent with the matrix of CurrentView, so converted points agree
 * with the picture.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/screen.h"

namespace engine {
namespace {

/// A tween may carry the size through nothing.
constexpr float kLeastSize = 1e-3f;

}  // namespace

Camera* Camera::Seeing(Layer layer) {
  Camera* best = nullptr;
  for (Camera* camera : Service<Scenery>().All<Camera>()) {
    // Among cameras of equal depth, the first one listed wins.
    if (camera->Sees(layer) && (!best || camera->depth > best->depth)) best = camera;
  }
  return best;
}

Camera& Camera::Main() { return *Ref<Camera>(Seeing(Layer::World)); }

bool Camera::Sees(Layer layer) const { return std::ranges::find(layers, layer) != layers.end(); }

Vec2 Camera::HalfExtent() const { return Vec2(Service<Screen>().Aspect(), 1) * std::max(size, kLeastSize); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Inverse(Self().Rotation()) * (point - Self().Position());
  // With a size of 5 and an aspect of 2 the half extent is (10, 5), so a local point (5, 0) lands
  // at (0.75, 0.5).
  return {Vec2(local) / (2.0f * HalfExtent()) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return Self().Position() + Self().Rotation() * Vec3((Vec2(point) - 0.5f) * 2.0f * HalfExtent(), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Service<Screen>().Size(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Service<Screen>().Size(), 1)); }

Vec3 Camera::ScreenToGround(Vec2 point, float height) const {
  const Vec3 start = ScreenToWorld(point), forward = Self().Forward();
  // From a height of 10 with a `forward.y` of -0.5, the ground at 0 is (0 - 10) / -0.5 = 20 units
  // along. A nearly level camera would divide by almost nothing.
  return std::abs(forward.y) < 1e-4f ? start : start + forward * ((height - start.y) / forward.y);
}

View Camera::CurrentView() const {
  View view{
      .position = Self().Position(), .rotation = Self().Rotation(), .pixels = Service<Screen>().Size(), .layers = 0};
  const Vec2 half = HalfExtent();
  // The box is centred between the two distances: -50 and 150 put its middle 50 in front of the
  // camera, with a half depth of 100.
  view.worldToClip = BoxToClip(view.position + view.rotation * kForward * ((nearest + farthest) / 2), view.rotation,
                               Vec3(half, (farthest - nearest) / 2));
  // A screen 1080 pixels high and a size of 5 give 108 pixels a unit.
  view.pixelsPerUnit = view.pixels.y / (2 * half.y);
  for (const Layer layer : layers) view.layers |= MaskOf(layer);
  return view;
}

void Camera::OnBound() {
  if (size <= 0) throw std::invalid_argument("'size' must be above 0");
  if (farthest <= nearest) throw std::invalid_argument("'farthest' must be beyond 'nearest'");
}

}  // namespace engine

#include "engine/render/shadow_map.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kReachToSun = 30;    ///< How far off something may be that casts a shadow into the view.
constexpr float kLeastTilt = 0.25f;  ///< A level camera sees ground without end; it gets shadows as if it were tilted.
constexpr float kLowestGround = -0.5f;

/// The box, along the sun's axes, round all that the view shows between two heights.
Bounds SeenFromSun(const View& view, Quat sunRotation, float ceiling) {
  const Vec2 half = view.pixels / (2 * view.pixelsPerUnit);
  const Vec3 forward = view.rotation * kForward;
  const float descent = std::min(forward.y, -kLeastTilt);
  Bounds bounds;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec3 start = view.position + view.rotation * Vec3(corner * half, 0);
    for (const float height : {kLowestGround, ceiling}) {
      bounds.Include(Inverse(sunRotation) * (start + forward * ((height - start.y) / descent)));
    }
  }
  return bounds;
}

}  // namespace

ShadowMap::ShadowMap(int side) : depths(side, side, gl::Format::Depth), target(depths) {}

void ShadowMap::Begin(const View& view, Quat sunRotation, float ceiling) {
  // Rolled so that its up is the view's: the long strip of ground that a tall screen shows then fills the map.
  const Quat rotation = LookRotation(sunRotation * kForward, Flat(view.rotation * (kUp + kForward)));
  Bounds bounds = SeenFromSun(view, rotation, ceiling);
  bounds.lowest.z -= kReachToSun;

  // A whole size, and a centre on a whole texel: the shadows' edges do not crawl while the camera travels.
  const Vec3 size = glm::ceil(bounds.Size() + 0.25f);
  const Vec3 texel = size / static_cast<float>(depths.Width());
  worldToClip = BoxToClip(rotation * (glm::round(bounds.Centre() / texel) * texel), rotation, size / 2.0f);
  texelSize = std::max(texel.x, texel.y);

  target.Bind();
  gl::ClearDepth();
}

}  // namespace engine

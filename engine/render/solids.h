#pragma once

#include <span>

#include "engine/render/mesh.h"

/// The meshes that models are composed of. Each is centred on the origin, with y as its axis, unless it says otherwise.
/// `detail` scales how finely curves are cut: at 1 they look round from the game's camera.
namespace engine::solids {

/// Edges are rounded with that radius; 0 leaves them sharp.
Mesh Box(Vec3 size, float round, float detail);

Mesh Sphere(float radius, float detail);

/// The upper half of a sphere, closed below.
Mesh Dome(float radius, float detail);

/// A cone when the radii differ.
Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, float detail);

/// A round-ended bar from the origin up to `length`; its ends reach `radius` further.
Mesh Rod(float radius, float length, float detail);

/// A tube bent round the axis, for `degrees` from +z towards +x.
Mesh Ring(float radius, float tubeRadius, float degrees, float detail);

/// An outline of (radius, height) points, from the bottom up, turned round the axis. Only sharp corners show as edges.
Mesh Lathe(std::span<const Vec2> outline, float detail);

/// An outline of (x, z) points, given a thickness. It must not cross itself.
Mesh Prism(std::span<const Vec2> outline, float height);

/// Seen from above only.
Mesh Plane(Vec2 size);

}  // namespace engine::solids

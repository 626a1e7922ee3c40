/*
 * Turns a list of shapes from the game's data into one fine mesh to draw and one coarse mesh for
 * shadows. ReadData checks the shapes first, and the building code relies on those checks without
 * repeating them. Built then cuts, finishes and places the shapes one after another, and keeps the
 * result for later calls. A group takes its meshes from another Shapes, so building one list can
 * set off the building of others.
 */
#include "engine/render/shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/data/reader.h"
#include "engine/render/solids.h"

namespace engine {
namespace {

constexpr float kCoarseDetail = 0.6f;
constexpr float kLeastCaster = 0.2f;        ///< A smaller thing's shadow is lost in the blur.
constexpr float kLeastCoarseRound = 0.15f;  ///< So is a tighter rounding.
// At the cap a plane has 10,000 tiles, which is 20,000 triangles; beyond it the tiles grow
// instead.
constexpr int kMostTilesASide = 100;

enum class Cut { Fine, Coarse };

// The rods of neighbouring segments share a point and a radius, so their round ends fill the bend
// between them.
Mesh RodThrough(const std::vector<Vec3>& points, float radius, float detail) {
  Mesh mesh;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 along = points[i + 1] - points[i];
    // A rod is built along y; the quarter turn lays it along z before LookRotation aims it.
    const Quat lean = LookRotation(along) * FromEuler({90, 0, 0});
    mesh.Append(solids::Rod(radius, glm::length(along), detail), Compose(points[i], lean, kOne));
  }
  return mesh;
}

/// Only a checked plane has colours of its own.
Mesh Tiles(const Shape& shape) {
  // Whole tiles must fill the side, so they stretch or shrink to fit: a side of 5 with a `tile` of
  // 2 gets 3 tiles of about 1.67.
  const auto tilesAlong = [&](float side) {
    return std::clamp(Saturate<int>(std::round(side / shape.tile)), 1, kMostTilesASide);
  };
  const int columns = tilesAlong(shape.plane->x), rows = tilesAlong(shape.plane->y);
  const Vec2 size = *shape.plane / Vec2(columns, rows);
  Mesh mesh;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Its corners lie at -0.5 and 0.5, so the 0.5 added below makes them 0 or 1: column 2 runs
      // from 2 to 3. Tiles share no vertices, because a vertex holds a single colour.
      Mesh tile = solids::Plane(Vec2(1));
      for (Vertex& vertex : tile.vertices) {
        // Worked out from whole numbers, so that neighbours share their corners exactly and no crack shows.
        const Vec2 corner = Vec2(column + vertex.position.x + 0.5f, row + vertex.position.z + 0.5f) * size;
        vertex.position = Vec3(corner.x - shape.plane->x / 2, 0, corner.y - shape.plane->y / 2);
        vertex.color = Pixel::From((row + column) % 2 ? *shape.checker : shape.color);
      }
      mesh.Append(tile, Mat4(1));
    }
  }
  return mesh;
}

Mesh Solid(const Shape& shape, Cut cut) {
  const float detail = shape.detail * (cut == Cut::Fine ? 1 : kCoarseDetail);
  // A box with the default rounding of 0.03 is cut sharp for the shadow, which takes just 12
  // triangles.
  const float round = cut == Cut::Fine || shape.round >= kLeastCoarseRound ? shape.round : 0;
  if (shape.box) return solids::Box(*shape.box, round, detail);
  if (shape.sphere) return solids::Sphere(*shape.sphere, detail);
  if (shape.dome) return solids::Dome(*shape.dome, detail);
  if (shape.cylinder) {
    const float radius = shape.cylinder->x;
    return solids::Cylinder(radius, shape.top.value_or(radius), shape.cylinder->y, round, detail);
  }
  if (shape.rod) return RodThrough(shape.through, *shape.rod, detail);
  if (shape.ring) return solids::Ring(shape.ring->x, shape.ring->y, shape.arc, detail);
  if (shape.plane) return shape.checker ? Tiles(shape) : solids::Plane(*shape.plane);
  if (!shape.lathe.empty()) return solids::Lathe(shape.lathe, detail);
  if (!shape.prism.empty()) return solids::Prism(shape.prism, shape.height);
  // ReadData made sure that one kind is set, so here it must be the group. Its coarse mesh holds
  // just those members that cast shadows, and this shape's `detail` does not reach them.
  return cut == Cut::Fine ? shape.group->Fine() : shape.group->Coarse();
}

/// A texture lies on a shape as seen from above, upright when +z is up.
void LayTexture(Mesh& mesh) {
  // Measured before the shape is placed, so the texture turns and scales with it. Points above one
  // another get the same place in the texture, which therefore runs in streaks down upright sides.
  const Bounds bounds = mesh.Measure();
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 offset = vertex.position - bounds.lowest;
    vertex.uv = {Share(offset.x, bounds.Size().x), 1 - Share(offset.z, bounds.Size().z)};
  }
}

void Finish(Mesh& mesh, const Shape& shape) {
  // A group's members already have their texture places, and keep them.
  if (!shape.group) LayTexture(mesh);
  for (Vertex& vertex : mesh.vertices) {
    // Multiplying lets a group's colour tint its members. Tiles has already put `color` into a
    // checked plane.
    if (!shape.checker) vertex.color = vertex.color * Pixel::From(shape.color);
    // A paint set on a group replaces those of its members; 0 leaves them alone.
    if (shape.paint != 0) vertex.paint = static_cast<uint8_t>(shape.paint);
    vertex.glow = std::max(vertex.glow, static_cast<uint8_t>(Clamp01(shape.glow) * 255));
  }
}

bool CastsShadow(const Shape& shape, const Mesh& solid) {
  if (shape.shadow) return *shape.shadow;
  // The solid is not placed yet, so its scale is applied here: a sphere of radius 0.08 measures
  // 0.16 and casts nothing, but at a scale of 2 it does. The absolute value allows for negative
  // scales.
  const Vec3 size = solid.Measure().Size() * glm::abs(shape.scale);
  return !shape.plane && std::max({size.x, size.y, size.z}) >= kLeastCaster;
}

void Place(const Mesh& solid, const Shape& shape, Mesh& whole) {
  const Mat4 placement = Compose(shape.at, shape.turn, shape.scale);
  whole.Append(solid, placement);
  // The reflection comes after the placement, so it is across the model's x = 0, not the shape's
  // own: a shape at x = 2 gets its twin at x = -2.
  if (shape.mirror) whole.Append(solid, Compose(kZero, kUnturned, {-1, 1, 1}) * placement);
}

}  // namespace

void Shape::ReadData(const Node& node, Reader& reader) {
  reader.ReadFields(node, *this);
  const auto require = [&](bool holds, std::string_view mend) {
    if (!holds) reader.Fail(node, mend);
  };
  const bool kinds[] = {!!box,  !!sphere, !!dome,         !!cylinder,     !!rod,
                        !!ring, !!plane,  !lathe.empty(), !prism.empty(), !!group};
  require(std::ranges::count(kinds, true) == 1,
          "a shape is exactly one of box, sphere, dome, cylinder, rod, ring, plane, lathe, prism and group");
  // Gathers the measures of whichever kind is set, with 1 for what is missing so that it passes: a
  // ring of (2, 0.3) gives (2, 0.3, 1).
  const Vec3 size = box.value_or(Vec3(cylinder.value_or(ring.value_or(plane.value_or(Vec2(1)))), 1));
  require(
      std::min({size.x, size.y, size.z, sphere.value_or(1), dome.value_or(1), rod.value_or(1), height, tile, arc}) > 0,
      "a shape's measures must be above 0");
  require(!rod || through.size() >= 2, "a rod runs 'through' a list of two or more points");
  require(lathe.size() != 1 && (prism.empty() || prism.size() >= 3), "the outline needs more points");
  require(!checker || plane, "only a plane takes 'checker'");
  require(paint >= 0 && paint <= kPaints, fmt::format("'paint' is 1 to {}", kPaints));
  // `isRead` is still false while a list is being read, so a group that leads back to its own list
  // is caught here. Built would otherwise call itself without end.
  require(!group || group->isRead, "the group contains itself; break the circle");
}

void Shapes::ReadData(const Node& node, Reader& reader) {
  // Only a map can have parameters, so the list may lie in one.
  const Node* list = node.Find("shapes");
  reader.Read(list ? *list : node, shapes);
  // Must stay after the read, or the check for circles in Shape::ReadData would pass.
  isRead = true;
}

const Shapes::Meshes& Shapes::Built() const {
  // The meshes are never built again, so a change to `shapes` after the first call would not show.
  if (meshes) return *meshes;
  Meshes built;
  for (const Shape& shape : shapes) {
    Mesh solid = Solid(shape, Cut::Fine);
    Finish(solid, shape);
    Place(solid, shape, built.fine);
    // The coarse solid skips Finish, as a shadow needs no colour, paint or texture.
    if (CastsShadow(shape, solid)) Place(Solid(shape, Cut::Coarse), shape, built.coarse);
  }
  built.bounds = built.fine.Measure();
  return meshes.emplace(std::move(built));
}

}  // namespace engine

/*
 * Bakes one square tile of the navigation mesh from footprints. BakeTile paints floors and then
 * obstacles onto a grid of cells, Trace runs the grid through Recast's stages to get polygons, and
 * Pack turns these into the data block that Detour loads. Each stage that fails throws through
 * Require, and Own frees the Recast objects on the way out.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.125f;
constexpr int kBorderCells = kTileMargin / kCellSize;
// 64 cells for the tile and 2 of border on each side, 68 in all. The border shows the tile what
// lies next door, so that outlines meet at the shared edge.
constexpr int kCellsAcross = static_cast<int>(kTileSize / kCellSize) + 2 * kBorderCells;

// The mesh is flat, so the vertical figures only have to agree with each other.
constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 10;
constexpr int kClimbCells = 2;

// Smaller islands are dropped; 16 cells are a quarter of a square metre. Recast spares those that
// touch the tile's border, as they may go on beyond it.
constexpr int kLeastIslandCells = 16;
// As large as the whole grid, so no region is too big to be merged with a neighbour. This undoes
// much of the cutting into strips by the monotone method.
constexpr int kMergedRegionCells = kCellsAcross * kCellsAcross;
constexpr float kOutlineErrorCells = 0.9f;

/// Which cells of a tile and its border can be walked on.
class Cells {
 public:
  explicit Cells(Vec2 corner) : corner(corner) {}

  /// Sets the cells whose middle lies in the footprint.
  void Paint(const Footprint& footprint, bool isWalkable) {
    if (footprint.IsEmpty()) return;
    const Vec2 low = (footprint.center - footprint.Reach() - corner) / kCellSize;
    // One cell more, because the end is exclusive. With the corner at -0.25, a footprint from 1 to
    // 2 gives cells 10 to 18; the middle of 18, at 2.06, is outside and Contains turns it down.
    const Vec2 high = (footprint.center + footprint.Reach() - corner) / kCellSize + 1.0f;
    for (int z = Within(low.y), endZ = Within(high.y); z < endZ; ++z) {
      for (int x = Within(low.x), endX = Within(high.x); x < endX; ++x) {
        if (footprint.Contains(corner + (Vec2(x, z) + 0.5f) * kCellSize)) walkable[z][x] = isWalkable;
      }
    }
  }

  bool IsWalkable(int x, int z) const { return walkable[z][x]; }

  const Vec2 corner;

 private:
  // Saturated before the clamp, since converting a float that does not fit into an int is
  // undefined.
  static int Within(float cell) { return std::clamp(Saturate<int>(cell), 0, kCellsAcross); }

  std::array<std::array<bool, kCellsAcross>, kCellsAcross> walkable{};
};

void Require(bool succeeded) {
  if (!succeeded) throw InvalidOperation("a tile of the navigation mesh could not be baked");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*free)(T*)) {
  Require(made != nullptr);
  return {made, free};
}

void Trace(const Cells& cells, rcPolyMesh& polygons) {
  rcContext context(false);
  // One cell height below zero, so that the spans, which fill the lowest cell, have their tops at
  // height 0, where the mesh is searched.
  const Vec3 low = AtHeight(cells.corner, -kCellHeight);
  const Vec3 high = AtHeight(cells.corner + kCellsAcross * kCellSize, 1);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, kCellsAcross, kCellsAcross, &low.x, &high.x, kCellSize, kCellHeight));
  for (int z = 0; z < kCellsAcross; ++z) {
    for (int x = 0; x < kCellsAcross; ++x) {
      if (cells.IsWalkable(x, z)) Require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, kClimbCells));
    }
  }
  const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // No erosion follows, since the obstacles arrive already grown by the clearance.
  Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *compact));
  // The monotone method needs no distance field. Border cells get no polygons, and the outlines'
  // bounds shrink to the tile itself.
  Require(rcBuildRegionsMonotone(&context, *compact, kBorderCells, kLeastIslandCells, kMergedRegionCells));
  const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
  // The 0 leaves long edges unsplit. An outline may stray 0.9 cells, about 0.11 m, from the cells.
  Require(rcBuildContours(&context, *compact, kOutlineErrorCells, 0, *outlines));
  // Without outlines `polygons` stays as allocated, with no polygons in it, and BakeTile then
  // returns a tile without data.
  if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons));
}

BakedTile Pack(rcPolyMesh& polygons, int column, int row) {
  std::fill_n(polygons.flags, polygons.npolys, 1);  // A query passes over polygons without a flag.
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  // The mesh places a tile by the column and row stored in it, so these must be the ones that
  // NavMesh::Tiles::Replace clears.
  tile.tileX = column;
  tile.tileY = row;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.walkableHeight = kHeadroomCells * kCellHeight;
  tile.walkableClimb = kClimbCells * kCellHeight;
  tile.cs = kCellSize;
  tile.ch = kCellHeight;
  BakedTile baked;
  Require(dtCreateNavMeshData(&tile, &baked.data, &baked.size));
  return baked;
}

}  // namespace

BakedTile BakeTile(int column, int row, std::span<const Footprint> floors, std::span<const Footprint> obstacles) {
  // The grid starts at the border's corner, not the tile's: column 1 begins at 7.75.
  Cells cells(Vec2(column, row) * kTileSize - kTileMargin);
  // The last paint wins, so obstacles must come after all the floors.
  for (const Footprint& floor : floors) cells.Paint(floor, true);
  for (const Footprint& obstacle : obstacles) cells.Paint(obstacle, false);
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Trace(cells, *polygons);
  return polygons->npolys > 0 ? Pack(*polygons, column, row) : BakedTile();
}

}  // namespace engine

/*
 * Keeps a Detour mesh of flat tiles in step with lists of floors and obstacles, and answers
 * searches on it. Bake compares each place in the lists with what was baked last, gathers the
 * tiles under the differences and has only those baked again. A path search first snaps both ends
 * to the mesh, then finds a corridor of polygons, then draws the corners through it. Ground points
 * go to the library at height 0.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/errors.h"
#include "engine/navigation/tile_baker.h"

namespace engine {
namespace {

constexpr int kTilesAcross = 2 * NavMesh::kExtent / kTileSize;
// With Detour's default 32-bit references, 64 * 64 tiles take 12 bits and 1024 polygons take 10.
// That leaves 10 for the salt, the least that init accepts, so neither figure can grow alone.
constexpr int kMostPolygonsInTile = 1024;
constexpr int kMostSearchedPolygons = 8192;
constexpr int kMostPathPolygons = 1024;
constexpr int kMostCorners = 256;

/// The heights at which an obstacle is in a walker's way.
constexpr Footprint kWalker{.bottom = 0, .top = 1.8f};

using TileSet = std::set<std::pair<int, int>>;

void AddTilesUnder(const Footprint& footprint, TileSet& tiles) {
  if (footprint.IsEmpty()) return;
  const auto tileOf = [](Vec2 point) {
    // The 1 m taken off the upper limit keeps the far edge in the last column: 255 / 8 gives 31,
    // where 256 / 8 would give 32, one past the end.
    return glm::floor(glm::clamp(point, -NavMesh::kExtent, NavMesh::kExtent - 1) / kTileSize);
  };
  // The margin brings in neighbours whose border the footprint reaches. One that begins at x = 8.1
  // also makes column 0 stale, as 7.85 lies in it.
  const Vec2 low = tileOf(footprint.center - footprint.Reach() - kTileMargin);
  const Vec2 high = tileOf(footprint.center + footprint.Reach() + kTileMargin);
  for (int row = low.y; row <= high.y; ++row) {
    for (int column = low.x; column <= high.x; ++column) tiles.emplace(column, row);
  }
}

/// Brings `baked` up to date with what `shape` makes of each footprint, and notes the tiles that this touches.
void Update(std::vector<Footprint>& baked, std::span<const Footprint> now, Footprint (*shape)(const Footprint&),
            TileSet& stale) {
  baked.resize(std::max(baked.size(), now.size()));
  for (size_t i = 0; i < baked.size(); ++i) {
    // A place that is empty or past the end of the new list becomes an empty footprint, so
    // whatever was baked for it is taken away.
    const Footprint footprint = i < now.size() && !now[i].IsEmpty() ? shape(now[i]) : Footprint();
    // Compared after shaping: an obstacle that moves about wholly above a walker's head stays
    // empty and makes no tile stale.
    if (footprint == baked[i]) continue;
    AddTilesUnder(std::exchange(baked[i], footprint), stale);
    AddTilesUnder(footprint, stale);
  }
}

Footprint AsFloor(const Footprint& floor) { return floor; }

Footprint AsObstacle(const Footprint& obstacle) {
  // The clearance is added to obstacles here and not cut from the finished mesh, which is why
  // floors stay walkable right up to their edges.
  return obstacle.SharesHeightWith(kWalker) ? obstacle.Grown(NavMesh::kClearance) : Footprint();
}

}  // namespace

/// The library's mesh, and the searches on it.
class NavMesh::Tiles {
 public:
  struct Spot {
    dtPolyRef polygon = 0;  ///< 0 for none.
    Vec3 point = kZero;
  };

  Tiles() {
    const dtNavMeshParams layout{{0, 0, 0}, kTileSize, kTileSize, kTilesAcross * kTilesAcross, kMostPolygonsInTile};
    if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, kMostSearchedPolygons))) {
      throw InvalidOperation("the navigation mesh could not be made");
    }
  }

  void Replace(int column, int row, BakedTile tile) {
    // The old tile has to go first, since addTile refuses a place that is taken.
    if (const dtTileRef old = mesh.getTileRefAt(column, row, 0)) mesh.removeTile(old, nullptr, nullptr);
    // The flag hands the data to the mesh, which frees it when the tile is removed. When addTile
    // fails the data is still ours, hence the dtFree.
    if (tile.data && dtStatusFailed(mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(tile.data);
      throw InvalidOperation("the navigation mesh refused a tile");
    }
  }

  Spot Nearest(Vec2 point) const {
    Spot spot;
    if (!std::isfinite(point.x + point.y)) return spot;
    const Vec3 center = AtHeight(glm::clamp(point, -kExtent, kExtent), 0);
    // A search sees a square, so what it finds in a corner of that may not be the nearest.
    for (float reach = 0.125f; reach <= 2 * kExtent; reach *= 4) {
      const Vec3 halfSize{reach, 1, reach};
      query.findNearestPoly(&center.x, &halfSize.x, &filter, &spot.polygon, &spot.point.x);
      // Accepted only within the circle inside the square. At a reach of 0.125, a point found 0.16
      // away in a corner sends the search on to 0.5. The last reach, 512, spans the whole mesh,
      // and its answer stands either way.
      if (spot.polygon && glm::distance(spot.point, center) <= reach) break;
    }
    return spot;
  }

  bool FindPath(const Spot& start, const Spot& goal, std::vector<Vec2>& corners) {
    if (!start.polygon || !goal.polygon) return false;
    int length = 0;
    query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter, corridor.data(), &length,
                   kMostPathPolygons);
    // When the goal can't be reached, or the search runs out of nodes, Detour gives the way to the
    // nearest polygon it got to. That counts as no way.
    if (length == 0 || corridor[length - 1] != goal.polygon) return false;
    int count = 0;
    query.findStraightPath(&start.point.x, &goal.point.x, corridor.data(), length, &points[0].x, nullptr, nullptr,
                           &count, kMostCorners);
    // A full buffer may mean that the corners were cut off, so it is treated as a failure.
    if (count == kMostCorners) return false;
    for (int i = 0; i < count; i = FarthestInSight(i, count)) corners.push_back(OnGround(points[i]));
    return count > 0;
  }

 private:
  // The search may pass a tile's corner on the wrong side, which would bend the way in the middle of an open floor.
  int FarthestInSight(int from, int count) const {
    constexpr int kMostSkipped = 4;
    // Tries the farthest corner first: from 0 with plenty left, it tests 5, 4, 3 and 2, then
    // settles for 1 untested. The result is always beyond `from`, so the loop in FindPath ends.
    for (int to = std::min(from + 1 + kMostSkipped, count - 1); to > from + 1; --to) {
      if (IsInSight(points[from], points[to])) return to;
    }
    return from + 1;
  }

  bool IsInSight(Vec3 from, Vec3 to) const {
    // Corners lie on the edges of several polygons, so the ray starts and ends a little short of them.
    constexpr float kShort = 0.01f;
    const Spot start = Nearest(OnGround(MoveTowards(from, to, kShort)));
    const Vec3 end = MoveTowards(to, from, kShort);
    dtRaycastHit hit{};
    // Detour sets t to the largest float when the ray meets no wall; below 1 it was stopped on the
    // way.
    return dtStatusSucceed(query.raycast(start.polygon, &start.point.x, &end.x, &filter, 0, &hit)) && hit.t >= 1;
  }

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  std::array<dtPolyRef, kMostPathPolygons> corridor;
  std::array<Vec3, kMostCorners> points;
};

NavMesh::NavMesh() : tiles(std::make_unique<Tiles>()) {}
// Defined here because unique_ptr needs the whole of Tiles to destroy it, and the header only
// declares it.
NavMesh::~NavMesh() = default;

int NavMesh::Bake(std::span<const Footprint> floors, std::span<const Footprint> obstacles) {
  TileSet stale;
  // Both lists are brought up to date before any baking, as a tile depends on both. The set holds
  // a tile once, however many changes touch it.
  Update(bakedFloors, floors, AsFloor, stale);
  Update(bakedObstacles, obstacles, AsObstacle, stale);
  for (const auto& [column, row] : stale)
    tiles->Replace(column, row, BakeTile(column, row, bakedFloors, bakedObstacles));
  return Count(stale);
}

std::optional<Vec2> NavMesh::Nearest(Vec2 point) const {
  const Tiles::Spot spot = tiles->Nearest(point);
  return spot.polygon ? std::optional(OnGround(spot.point)) : std::nullopt;
}

bool NavMesh::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const {
  corners.clear();
  return tiles->FindPath(tiles->Nearest(from), tiles->Nearest(to), corners);
}

}  // namespace engine

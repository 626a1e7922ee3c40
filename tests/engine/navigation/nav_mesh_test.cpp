/*
 * Bakes a mesh from floor and obstacle footprints on the ground plane and checks the paths found
 * on it. The tests fill `obstacles`, bake, then read the path from `corners`, which FindPath
 * overwrites. The mesh outlives a bake, so a second one with changed obstacles shows how many
 * tiles had to be redone. The generator has a fixed seed, which makes the random points repeat
 * from run to run.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

float LengthOf(const std::vector<Vec2>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

class NavMeshes : public testing::Test {
 protected:
  // Stays one unit inside the floor's edges at 25.
  Vec2 RandomPoint() { return {random.Range(-24.0f, 24.0f), random.Range(-24.0f, 24.0f)}; }

  std::vector<Footprint> floors{Footprint::Box({0, 0}, {50, 50})};
  std::vector<Footprint> obstacles;
  NavMesh mesh;
  std::vector<Vec2> corners;
  RandomGenerator random{1};
};

TEST_F(NavMeshes, CrossAnOpenFloorInAStraightLine) {
  mesh.Bake(floors, obstacles);
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(mesh.FindPath(RandomPoint(), RandomPoint(), corners));
    EXPECT_EQ(corners.size(), 2u);
  }
}

TEST_F(NavMeshes, KeepClearOfScatteredObstacles) {
  for (float x = -20; x <= 20; x += 5) {
    for (float z = -20; z <= 20; z += 5) {
      Footprint box = Footprint::Box({x, z}, {3, 1});
      // A turned box reaches at most 1.58 from its centre, so neighbours 5 apart leave a gap of at
      // least 1.8 and a path exists between any two points.
      box.right = Normalized(RandomPoint());
      obstacles.push_back(random.Value() < 0.3f ? Footprint::Circle({x, z}, 1) : box);
    }
  }
  mesh.Bake(floors, obstacles);
  float walked = 0, straight = 0;
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(mesh.FindPath(RandomPoint(), RandomPoint(), corners));
    walked += LengthOf(corners);
    // Measured between the path's own ends, since a random point inside an obstacle is moved to
    // the nearest place on the mesh.
    straight += glm::distance(corners.front(), corners.back());
    for (size_t k = 1; k < corners.size(); ++k) {
      const Vec2 leg = corners[k] - corners[k - 1];
      // Sweeps a strip 0.3 wide along the leg. A path that merely misses the obstacles by a hair
      // fails here.
      Footprint swept = Footprint::Box(corners[k] - leg / 2.0f, {glm::length(leg), 0.3f});
      swept.right = Normalized(leg);
      for (const Footprint& obstacle : obstacles) ASSERT_FALSE(obstacle.Overlaps(swept));
    }
  }
  EXPECT_LT(walked, 1.1f * straight);
}

TEST_F(NavMeshes, LeadThroughADoorOfOneMetreWhereverItIs) {
  // The walls end half a unit either side of x = `door`, and the small steps put the gap at many
  // offsets from the tiles.
  for (float door = -0.5f; door < 0.5f; door += 0.07f) {
    obstacles = {Footprint::Box({door - 15.5f, door}, {30, 0.2f}), Footprint::Box({door + 15.5f, door}, {30, 0.2f})};
    mesh.Bake(floors, obstacles);
    EXPECT_TRUE(mesh.FindPath({5, -5}, {5, 5}, corners)) << door;
  }
  // The last door is at about 0.48, so its gap runs from about -0.02 to 0.98. This box covers -0.5
  // to 1.5 and shuts it.
  obstacles.push_back(Footprint::Box({0.5f, 0.5f}, {2, 0.2f}));
  EXPECT_LE(mesh.Bake(floors, obstacles), 4) << "only the tiles at the door";
  EXPECT_FALSE(mesh.FindPath({5, -5}, {5, 5}, corners));
  EXPECT_TRUE(corners.empty());

  // Lifted to between 2 and 3, the same box no longer blocks the way beneath it.
  obstacles.back().bottom = 2;
  obstacles.back().top = 3;
  mesh.Bake(floors, obstacles);
  EXPECT_TRUE(mesh.FindPath({5, -5}, {5, 5}, corners));
  EXPECT_EQ(mesh.Bake(floors, obstacles), 0);
}

TEST_F(NavMeshes, TakeAPointOffTheMeshForTheNearestOnIt) {
  EXPECT_FALSE(mesh.Nearest({0, 0}));
  obstacles = {Footprint::Box({3, 3}, {4, 4})};
  mesh.Bake(floors, obstacles);
  ASSERT_TRUE(mesh.FindPath({90, 7}, {3.5f, 2}, corners));
  EXPECT_LT(glm::distance(corners.front(), {25, 7}), 0.01f);
  // The box covers 1 to 5 on both axes. From (3.5, 2) its nearest side is z = 1, and the path
  // keeps the clearance from that.
  EXPECT_LT(glm::distance(corners.back(), {3.5f, 1 - NavMesh::kClearance}), 0.1f);

  mesh.Bake({}, {});
  EXPECT_FALSE(mesh.FindPath({0, 0}, {1, 1}, corners));
}

}  // namespace
}  // namespace engine

/*
 * Checks the path search at three levels: the grid's geometry, the cost of the ways found, and the
 * queue that hands requests to the search. The ways are judged against ReferenceCost, a separate
 * plain search over the same cells, so that an error in the tested search does not hide itself.
 * Costs are compared rather than cells, because several ways can be equally cheap. The queue tests
 * load a small scene and run frames, since answers come some frames after the request.
 */
#include <queue>
#include <random>

#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "framework/registry/service_locator.h"
#include "game/path_finding/grid.h"
#include "game/path_finding/grid_creator.h"
#include "game/path_finding/path_finding_manager.h"
#include "game/path_finding/path_request_manager.h"
#include "game/path_finding/types.h"
#include "game/simulation/movement/move_on_path_controller.h"
#include "game/simulation/movement/types.h"
#include "tests/framework/framework_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

TEST(GridSearch, PointsFallIntoCellsAndDistancesAreOctile) {
  // Three cells of size 1 around the origin have their centres at -1, 0 and 1. Height is ignored,
  // and a point outside falls into the nearest edge cell: x = -10 gives index 0 and z = 10 gives
  // index 2.
  Grid grid({3, 3}, 1);
  struct Case {
    Vec3 point;
    int x, y;
  };
  for (const Case& c :
       {Case{{0, 0, 0}, 1, 1}, Case{{-10, 0, 10}, 0, 2}, Case{{0.9f, 5, -0.9f}, 2, 0}, Case{{0.49f, 0, 0}, 1, 1}}) {
    const Node& node = grid.NodeFromWorldPoint(c.point);
    EXPECT_EQ(node.indexX, c.x) << c.point.x << "," << c.point.z;
    EXPECT_EQ(node.indexY, c.y) << c.point.x << "," << c.point.z;
  }
  EXPECT_EQ(grid.At(0, 0).wordPosition, Vec3(-1, 0, -1));
  EXPECT_EQ(Grid({7, 5}, 2).SizeX(), 4);  // 3.5 cells round to even.
  EXPECT_EQ(Grid({5, 5}, 2).SizeX(), 2);  // 2.5 cells, too.

  Grid big({5, 5}, 1);
  // A straight step costs 10 and a diagonal one 14. From (0, 0) to (3, 1) takes one diagonal and
  // two straight steps: 14 + 20 = 34.
  EXPECT_EQ(Grid::GetDistance(big.At(0, 0), big.At(3, 1)), 34);
  EXPECT_EQ(Grid::GetDistance(big.At(0, 0), big.At(2, 2)), 28);
  EXPECT_EQ(big.GetNeighbours(big.At(0, 0)).size(), 3u);
  EXPECT_EQ(big.GetNeighbours(big.At(2, 2)).size(), 8u);
}

/// The cheapest cost over eight-way steps, by a plain Dijkstra over all cells; -1 when the target cannot be reached.
int ReferenceCost(Grid& grid, Node& start, Node& target) {
  // INT32_MAX stands for a cell not reached yet, so the first way to it is always cheaper.
  std::vector<int> best(static_cast<size_t>(grid.MaxSize()), INT32_MAX);
  using Entry = std::pair<int, Node*>;
  // std::greater puts the cheapest entry on top; the default order would give the dearest first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  auto index = [&](const Node& node) { return static_cast<size_t>(node.indexX + node.indexY * grid.SizeX()); };
  best[index(start)] = 0;
  open.push({0, &start});
  while (!open.empty()) {
    auto [cost, node] = open.top();
    open.pop();
    // The cost is final only when the target is taken from the queue. When it is pushed, a cheaper
    // way may still be waiting.
    if (node == &target) return cost;
    // A cell is pushed again when a cheaper way to it turns up, and its older entries stay in the
    // queue. They are passed over here.
    if (cost > best[index(*node)]) continue;
    for (Node* next : grid.GetNeighbours(*node)) {
      const int through = cost + Grid::GetDistance(*node, *next);
      if (!next->walkable || through >= best[index(*next)]) continue;
      best[index(*next)] = through;
      open.push({through, next});
    }
  }
  return -1;
}

TEST(GridSearch, OnRandomWalledGridsTheWayCostsWhatTheCheapestCosts) {
  // The fixed seed makes a failing round repeatable, and the minimum counts at the end of the test
  // rely on the grids it gives.
  std::mt19937 random(7);
  int found = 0, refused = 0;
  for (int round = 0; round < 300; ++round) {
    Grid grid({12, 9}, 1);
    std::bernoulli_distribution wall(0.38);
    for (int x = 0; x < grid.SizeX(); ++x) {
      for (int y = 0; y < grid.SizeY(); ++y) grid.At(x, y).walkable = !wall(random);
    }
    // Several searches on one grid: the costs that the cells keep from the last must not matter.
    for (int search = 0; search < 3; ++search) {
      std::uniform_int_distribution<int> across(0, grid.SizeX() - 1), along(0, grid.SizeY() - 1);
      Node& start = grid.At(across(random), along(random));
      Node& target = grid.At(across(random), along(random));
      // Walled ends have their own test below, and a search from a cell to itself has no step to
      // compare.
      if (!start.walkable || !target.walkable || &start == &target) continue;
      const int expected = ReferenceCost(grid, start, target);
      std::vector<Vec3> path;
      const bool success = PathFindingManager::FindPath(grid, start.wordPosition, target.wordPosition, path);
      // The reference gives -1 for an unreachable target, so the search must succeed exactly when
      // the cost is 0 or more.
      ASSERT_EQ(success, expected >= 0) << "round " << round;
      if (!success) {
        EXPECT_TRUE(path.empty());
        ++refused;
        continue;
      }
      ++found;
      ASSERT_FALSE(path.empty());
      EXPECT_EQ(path.back(), target.wordPosition);
      // The path leaves out the start cell, so the sum begins with the step from the start to the
      // first point.
      int cost = 0;
      const Node* from = &start;
      for (const Vec3& point : path) {
        const Node& step = grid.NodeFromWorldPoint(point);
        ASSERT_TRUE(step.walkable);
        // Neighbouring points may differ by one cell at most on each axis, so a path that named
        // only its turning points would fail.
        ASSERT_LE(std::abs(step.indexX - from->indexX), 1);
        ASSERT_LE(std::abs(step.indexY - from->indexY), 1);
        cost += Grid::GetDistance(*from, step);
        from = &step;
      }
      EXPECT_EQ(cost, expected) << "round " << round;
    }
  }
  // Without these minimums the test could pass on grids that are nearly all open or nearly all
  // blocked.
  EXPECT_GT(found, 200);
  EXPECT_GE(refused, 15);
}

TEST(GridSearch, AWalledInTargetFailsAndAWalledStartStepsOut) {
  Grid grid({5, 5}, 1);
  for (int x = 1; x <= 3; ++x) {
    // Walls the eight cells around (2, 2) and leaves (2, 2) itself open, so the target is a free
    // cell that no way reaches.
    for (int y = 1; y <= 3; ++y) grid.At(x, y).walkable = x != 2 || y != 2 ? false : true;
  }
  std::vector<Vec3> path;
  EXPECT_FALSE(PathFindingManager::FindPath(grid, grid.At(0, 0).wordPosition, grid.At(2, 2).wordPosition, path));
  EXPECT_TRUE(path.empty());

  // A start on a wall begins at its first open neighbour.
  grid.At(2, 2).walkable = false;
  // (1, 1) is now the only open neighbour of (2, 2). One diagonal step leads from it to (0, 0),
  // and the path names neither the walled start nor (1, 1).
  grid.At(1, 1).walkable = true;
  ASSERT_TRUE(PathFindingManager::FindPath(grid, grid.At(2, 2).wordPosition, grid.At(0, 0).wordPosition, path));
  EXPECT_THAT(path, ElementsAre(grid.At(0, 0).wordPosition));
}

// A scene with three movers and one object that holds the request queue, the search and the grid
// of ten by ten cells. The grid is initialised before it is handed to the search.
struct PathQueue : test::FrameworkStage {
  PathQueue() {
    engine::AddPhysicsTypes(types);
    engine::AddNavigationTypes(types);
    AddMovementTypes(types);
    AddPathFindingTypes(types);
    Load(R"(
- {name: Floor, Floor: {size: [20, 1, 20]}}
- {name: Register, ServiceRegister: {pathRequestManager: /Search, pathFindingManager: /Search, gridCreator: /Search}}
- {name: Search, PathRequestManager: {}, PathFindingManager: {}, GridCreator: {NodeDiameter: 1, GridSize: [10, 10]}}
- {name: A, NavAgent: {}, MoveOnPathController: {lookAtTransform: .}}
- {name: B, NavAgent: {}, MoveOnPathController: {lookAtTransform: .}}
- {name: C, NavAgent: {}, MoveOnPathController: {lookAtTransform: .}}
)");
    requests = Find<PathRequestManager>("Search");
    GridCreator::current->GridInitialize();
    Find<PathFindingManager>("Search").SetGrid(GridCreator::current->GetGrid());
  }

  // Notes the length of the path, or the failure, together with the number of requests still
  // queued at the moment of the answer.
  PathRequestManager::PathCallback Report(std::string name) {
    return {this, [this, name](const std::vector<Vec3>& path, bool success) {
              heard.push_back(name + (success ? " " + std::to_string(path.size()) : " failed") + " with " +
                              std::to_string(requests->Queued()) + " queued");
            }};
  }

  MoveOnPathController& Mover(std::string_view name) { return Find<MoveOnPathController>(name); }

  Ref<PathRequestManager> requests;
};

TEST_F(PathQueue, RequestsAreSearchedInTurnAndAWithdrawnOneNeverAnswers) {
  requests->RequestPath({-4.5f, 0, -4.5f}, {4.5f, 0, -4.5f}, Report("A"), Mover("A"));
  requests->RequestPath({-4.5f, 0, -4.5f}, {-4.5f, 0, -1.5f}, Report("B"), Mover("B"));
  requests->RequestPath({0, 0, 0}, {1, 0, 1}, Report("C"), Mover("C"));
  EXPECT_EQ(Mover("C").requestId, 2);
  // A request's id is its place in the queue. Taking out B at 1 moves C from 2 to 1 and leaves B
  // with -1, so an id must be read again after a removal.
  requests->RemoveRequest(1);
  EXPECT_EQ(Mover("B").requestId, -1);
  EXPECT_EQ(Mover("C").requestId, 1);
  EXPECT_TRUE(heard.empty());
  RunFrames(1);
  // A's answer comes after C's search has begun and left the queue to C alone.
  EXPECT_THAT(heard, ElementsAre("A 9 with 1 queued"));
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("A 9 with 1 queued", "C 1 with 0 queued"));
}

TEST_F(PathQueue, WithdrawingTheRequestUnderSearchStopsItAndStartsTheNext) {
  requests->RequestPath({-4.5f, 0, -4.5f}, {4.5f, 0, 4.5f}, Report("A"), Mover("A"));
  requests->RequestPath({0, 0, 0}, {2, 0, 0}, Report("B"), Mover("B"));
  // A is at place 0 and already under search. It gets no answer, not even a failure, and B's way
  // of two cells is the only one reported.
  requests->RemoveRequest(0);
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("B 2 with 0 queued"));
}

}  // namespace
}  // namespace pelmora

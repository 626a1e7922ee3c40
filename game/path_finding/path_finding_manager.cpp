/*
 * Runs an A* search over the grid and reports the outcome to the request queue. StartFindPath
 * stops the search in progress and starts a routine that searches in one go, waits a frame and
 * then reports. The grid is borrowed from the current grid creator when a city is created, or
 * given through SetGrid; with none, a search reports failure.
 */
#include "game/path_finding/path_finding_manager.h"

#include <algorithm>
#include <unordered_set>

#include "framework/registry/service_locator.h"
#include "game/path_finding/grid.h"
#include "game/path_finding/grid_creator.h"
#include "game/path_finding/heap.h"
#include "game/path_finding/path_request_manager.h"
#include "game/progression/cities/city_manager.h"

namespace pelmora {
namespace {

// The order of GetNeighbours decides, lower x first, so the result need not be the neighbour
// nearest to the wanted point. Null when all of them are blocked.
Node* FirstWalkableNeighbour(Grid& grid, const Node& node) {
  for (Node* neighbour : grid.GetNeighbours(node)) {
    if (neighbour->walkable) return neighbour;
  }
  return nullptr;
}

}  // namespace

void PathFindingManager::OnWake() {
  pathRequestManager = Locate<PathRequestManager>();
  if (const Ref<CityManager> cities = TryLocate<CityManager>())
    cities->OnCityCreated.Add(this, &PathFindingManager::TakeGrid);
}

void PathFindingManager::OnDestroy() {
  if (const Ref<CityManager> cities = TryLocate<CityManager>()) {
    cities->OnCityCreated.Remove(this, &PathFindingManager::TakeGrid);
  }
}

void PathFindingManager::TakeGrid() { grid = GridCreator::current ? GridCreator::current->GetGrid() : nullptr; }

void PathFindingManager::StartFindPath(Vec3 startPos, Vec3 targetPos) {
  search.Stop();
  search = Start(FindPathRoutine(startPos, targetPos));
}

Routine PathFindingManager::FindPathRoutine(Vec3 startPos, Vec3 targetPos) {
  std::vector<Vec3> path;
  const bool success = grid && FindPath(*grid, startPos, targetPos, path);
  // The wait keeps the callback from running inside the RequestPath call that asked for the path.
  co_await NextFrame();
  pathRequestManager->FinishedProcessingPath(path, success);
}

bool PathFindingManager::FindPath(Grid& grid, Vec3 startPos, Vec3 targetPos, std::vector<Vec3>& path) {
  path.clear();
  Node* startNode = &grid.NodeFromWorldPoint(startPos);
  if (!startNode->walkable) startNode = FirstWalkableNeighbour(grid, *startNode);
  Node* targetNode = &grid.NodeFromWorldPoint(targetPos);
  if (!targetNode->walkable) targetNode = FirstWalkableNeighbour(grid, *targetNode);
  if (!targetNode) {
    engine::log::Error("Targetttttttt Nullllllllllllll");
    // With the start as target, the search ends at its first step and gives success with an empty
    // path, as it does when both points share a cell.
    targetNode = startNode;
  }
  // A start shut in on every side has nowhere to go.
  if (!startNode) return false;

  // Room for every cell is enough: a node is added only when it is neither open nor closed, so it
  // is in the heap once at most.
  Heap<Node> openSet(grid.MaxSize());
  std::unordered_set<const Node*> closedSet;
  openSet.Add(*startNode);
  bool success = false;
  while (openSet.Count() > 0) {
    Node& current = openSet.RemoveFirst();
    closedSet.insert(&current);
    // Tested on removal and not when the target is first reached, since a cheaper way to it may
    // still be open.
    if (&current == targetNode) {
      success = true;
      break;
    }
    for (Node* neighbour : grid.GetNeighbours(current)) {
      if (closedSet.contains(neighbour)) continue;
      if (!neighbour->walkable) {
        closedSet.insert(neighbour);
        continue;
      }
      const int newCost = current.gCost + Grid::GetDistance(current, *neighbour);
      const bool open = openSet.Contains(*neighbour);
      // A node that is not open may carry costs from an earlier search, so its gCost counts only
      // while it is open.
      if (newCost >= neighbour->gCost && open) continue;
      neighbour->gCost = newCost;
      neighbour->hCost = Grid::GetDistance(*neighbour, *targetNode);
      neighbour->parent = &current;
      if (open) {
        openSet.UpdateItem(*neighbour);
      } else {
        openSet.Add(*neighbour);
      }
    }
  }
  if (!success) return false;
  // The parents lead from the target back to the start, whose own centre is left out; the reversal
  // then puts the steps in walking order.
  for (const Node* node = targetNode; node != startNode; node = node->parent) path.push_back(node->wordPosition);
  std::ranges::reverse(path);
  return true;
}

}  // namespace pelmora

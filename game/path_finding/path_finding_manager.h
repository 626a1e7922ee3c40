#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace pelmora {

class Grid;
struct Node;
class PathRequestManager;

/// Searches the grid for the cheapest way between two points (A*, eight ways a cell) and reports it to the request
/// queue a frame later.
class PathFindingManager : public Component {
 public:
  void StartFindPath(Vec3 startPos, Vec3 targetPos);
  void EndPathFinding() { search.Stop(); }

  /// The grid to search; the current grid creator's is taken whenever a city is made.
  void SetGrid(Grid* newGrid) { grid = newGrid; }

  /// The whole search, at once: the centres from the first step after the start to the target, or false.
  static bool FindPath(Grid& grid, Vec3 startPos, Vec3 targetPos, std::vector<Vec3>& path);

 private:
  void OnWake() override;
  void OnDestroy() override;
  void TakeGrid();

  Routine FindPathRoutine(Vec3 startPos, Vec3 targetPos);

  Ref<PathRequestManager> pathRequestManager;
  Grid* grid = nullptr;
  RoutineHandle search;
};

}  // namespace pelmora

#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace pelmora {

class GridCreator;
class MoveOnPathController;
class PathRequestManager;

/// A developer's bench for the grid search: builds the grid over the floor, shuts the cells under the obstacles of
/// `walls`, asks for a way from `start` to `target` and marks it with a marker on each cell of the way.
class GridPathDemo : public Component {
 public:
  /// Moves the target to another open cell, and asks again.
  void NewTarget();
  void FindWay();

  int pathCount = 0;  ///< Cells of the last way; 0 when there was none.
  bool found = false;

 private:
  void OnFirstRun() override;
  void OnAnswer(const std::vector<Vec3>& path, bool success);

  Ref<GridCreator> gridCreator;
  Ref<PathRequestManager> pathRequestManager;
  Ref<MoveOnPathController> seeker;  ///< Whose request it is.
  Ref<Object> target;
  Ref<Object> walls;
  Ref<Object> markers;
  Template markerTemplate;

  BIND_FIELDS(gridCreator, pathRequestManager, seeker, target, walls, markers, markerTemplate, pathCount, found)
  BIND_METHODS(NewTarget, FindWay)
};

}  // namespace pelmora

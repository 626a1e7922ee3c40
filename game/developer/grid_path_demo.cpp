/*
 * Builds a grid, closes the cells that obstacles cover, and shows the answer to each path request
 * as a row of markers. The order at the start matters: the walls are applied and the grid is
 * handed to the path finding manager before the first request. Answers come back through OnAnswer,
 * which replaces the markers of the previous way.
 */
#include "game/developer/grid_path_demo.h"

#include "engine/physics/obstacle.h"
#include "framework/registry/service_locator.h"
#include "game/path_finding/grid.h"
#include "game/path_finding/grid_creator.h"
#include "game/path_finding/path_finding_manager.h"
#include "game/path_finding/path_request_manager.h"
#include "game/simulation/movement/move_on_path_controller.h"

namespace pelmora {

void GridPathDemo::OnFirstRun() {
  gridCreator->GridInitialize();
  Grid& grid = *gridCreator->GetGrid();
  for (int x = 0; x < grid.SizeX(); ++x) {
    for (int y = 0; y < grid.SizeY(); ++y) {
      Node& node = grid.At(x, y);
      for (Object* wall : walls->Children()) {
        const engine::Obstacle* obstacle = wall->TryGet<engine::Obstacle>();
        // Only the cell's one point is tested, in x and z, so an obstacle that lies between points
        // closes nothing.
        if (obstacle && obstacle->Placed().Contains({node.wordPosition.x, node.wordPosition.z})) node.walkable = false;
      }
    }
  }
  // No city is made here to hand the grid over.
  Locate<PathFindingManager>()->SetGrid(&grid);
  FindWay();
}

void GridPathDemo::FindWay() {
  pathRequestManager->RequestPath(seeker->Self().Position(), target->Position(), {this, &GridPathDemo::OnAnswer},
                                  *seeker);
}

void GridPathDemo::NewTarget() {
  Grid& grid = *gridCreator->GetGrid();
  // The limit keeps a grid with few open cells from holding up the frame. If all 100 draws hit
  // closed cells, the target stays and the same way is asked for again.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const Node& node = grid.At(Random().Range(0, grid.SizeX()), Random().Range(0, grid.SizeY()));
    if (!node.walkable) continue;
    target->SetPosition(node.wordPosition);
    break;
  }
  FindWay();
}

void GridPathDemo::OnAnswer(const std::vector<Vec3>& path, bool success) {
  for (Object* marker : markers->Children()) marker->Destroy();
  found = success;
  pathCount = Count(path);
  for (const Vec3& point : path) markerTemplate.CreateAt(*markers, point);
}

}  // namespace pelmora

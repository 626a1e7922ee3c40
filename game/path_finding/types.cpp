/*
 * Registers the grid creator, the path finder and the request queue with the engine's type
 * registry.
 */
#include "game/path_finding/types.h"

#include "engine/data/type_registry.h"
#include "game/path_finding/grid_creator.h"
#include "game/path_finding/path_finding_manager.h"
#include "game/path_finding/path_request_manager.h"

namespace pelmora {

void AddPathFindingTypes(engine::TypeRegistry& types) {
  types.Add<GridCreator, PathFindingManager, PathRequestManager>();
}

}  // namespace pelmora

/*
 * Registers the component types of the developer's scene in one call, so that the caller needs
 * none of their headers.
 */
#include "game/developer/types.h"

#include "engine/data/type_registry.h"
#include "game/developer/developer_tools.h"
#include "game/developer/grid_path_demo.h"
#include "game/developer/table_seller.h"

namespace pelmora {

void AddDeveloperTypes(engine::TypeRegistry& types) {
  types.Add<DebugInvalidObjects, AIHandler, PlayerHandler, DovrikTest, GridPathDemo, DeveloperSceneLink, TableSeller>();
}

}  // namespace pelmora

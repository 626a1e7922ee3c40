/*
 * Registers the table manager, tables, chairs and table trash with the engine's type registry in a
 * single call.
 */
#include "game/tables/types.h"

#include "engine/data/type_registry.h"
#include "game/tables/table.h"
#include "game/tables/table_manager.h"
#include "game/tables/table_trash.h"

namespace pelmora {

void AddTableTypes(engine::TypeRegistry& types) { types.Add<TableManager, Table, Chair, TableTrash>(); }

}  // namespace pelmora

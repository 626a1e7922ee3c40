#include "online/types.h"

#include "engine/data/type_registry.h"
#include "engine/ui/vector_image.h"
#include "online/server/server_manager.h"
#include "online/server/server_under_repair_dialog.h"

namespace pelmora {

void AddOnlineTypes(engine::TypeRegistry& types) { types.Add<ServerManager, ServerUnderRepairDialog>(); }

}  // namespace pelmora

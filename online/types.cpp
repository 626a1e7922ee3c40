#include "online/types.h"

#include "engine/data/type_registry.h"
#include "engine/ui/vector_image.h"
#include "online/registration/rules_and_regulations_dialog.h"
#include "online/server/server_manager.h"
#include "online/server/server_under_repair_dialog.h"
#include "online/store/in_app_market_service.h"

namespace pelmora {

void AddOnlineTypes(engine::TypeRegistry& types) {
  types.Add<ServerManager, ServerUnderRepairDialog, RulesAndRegulationsDialog, InAppMarketService>();
}

}  // namespace pelmora

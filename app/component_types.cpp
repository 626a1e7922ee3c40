/*
 * Fills one type registry by handing the same reference to the registration functions of the
 * engine and game modules, one after another: the engine's modules first, then the framework and
 * the game's own. Nothing is kept here, since the results live in the registry that the caller
 * passes in. The Game constructor calls this once its world's services are in place, and Start
 * loads the first scene only afterwards, so a scene's data finds these types already known.
 */
#include "app/component_types.h"

#include "engine/audio/types.h"
#include "engine/motion/types.h"
#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/ui/types.h"
#include "engine/video/types.h"
#include "framework/shell/types.h"
#include "framework/types.h"
#include "game/developer/types.h"
#include "game/events/thief_hacker/types.h"
#include "game/events/trade_room/types.h"
#include "game/events/types.h"
#include "game/path_finding/types.h"
#include "game/progression/cities/types.h"
#include "game/progression/types.h"
#include "game/simulation/customers/types.h"
#include "game/simulation/energy/types.h"
#include "game/simulation/factories/types.h"
#include "game/simulation/items/types.h"
#include "game/simulation/money/types.h"
#include "game/simulation/movement/types.h"
#include "game/simulation/player/types.h"
#include "game/simulation/sport_machines/types.h"
#include "game/simulation/storages/types.h"
#include "game/simulation/workers/types.h"
#include "game/simulation/zones/types.h"
#include "game/tables/types.h"
#include "online/types.h"

namespace pelmora {

// Including a module's header registers nothing by itself: its types reach the registry through a
// call in this list.
void AddComponentTypes(engine::TypeRegistry& types) {
  engine::AddMotionTypes(types);
  engine::AddPhysicsTypes(types);
  engine::AddNavigationTypes(types);
  engine::AddRenderTypes(types);
  engine::AddUiTypes(types);
  engine::AddAudioTypes(types);
  engine::AddVideoTypes(types);
  AddFrameworkTypes(types);
  AddMoneyTypes(types);
  AddShellTypes(types);
  AddMovementTypes(types);
  AddItemTypes(types);
  AddPlayerTypes(types);
  AddStorageTypes(types);
  AddFactoryTypes(types);
  AddEnergyTypes(types);
  AddZoneTypes(types);
  AddCustomerTypes(types);
  AddSportMachineTypes(types);
  AddWorkerTypes(types);
  AddProgressionTypes(types);
  AddCityTypes(types);
  AddPathFindingTypes(types);
  AddDeveloperTypes(types);
  AddTableTypes(types);
  AddTradeRoomTypes(types);
  AddEventTypes(types);
  AddOnlineTypes(types);
  AddThiefHackerTypes(types);
}

}  // namespace pelmora

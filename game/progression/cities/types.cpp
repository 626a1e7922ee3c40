/*
 * Adds the types of the cities, buildings and map to the registry that the caller passes in.
 */
#include "game/progression/cities/types.h"

#include "engine/data/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/progress/game_data_loader.h"
#include "framework/shell/camera_map_manager.h"
#include "framework/shell/loading_page.h"
#include "framework/widgets/click_collider_event_controller.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/buildings/working_machine.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/map/map_info_dialog.h"
#include "game/progression/map/map_items_controller.h"
#include "game/progression/map/map_lock_dialog.h"
#include "game/progression/map/map_manager.h"
#include "game/progression/upgrades/upgrade_power_info.h"
#include "game/simulation/items/item_info.h"
#include "game/simulation/money/money_info.h"
#include "game/simulation/workers/work_place.h"

namespace pelmora {

void AddCityTypes(engine::TypeRegistry& types) {
  // Plain structs such as CityInfo and BuildingPlaceInfo are not in these lists; they are reached
  // through the fields that the components bind. Several includes serve those fields and not the
  // names below: city_info.h, for one, merely declares Material and ItemInfo, and their
  // definitions come from the headers above.
  types.Add<GameDataLoader, CityManager, CityController>();
  types.Add<BuildingPlaceManager, BuildingPlace, BuildingPlaceController, BuildingSkinController, WorkingMachine>();
  types.Add<MapManager, MapItemsController, MapItemReference, MapInfoDialog, MapLockDialog>();
}

}  // namespace pelmora

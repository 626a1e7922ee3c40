/*
 * Hands the component types of the trade room to the engine's type registry.
 */
#include "game/events/trade_room/types.h"

#include "engine/data/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/ui/label.h"
#include "framework/widgets/progress_bar.h"
#include "game/events/trade_room/end_trade_event_dialog.h"
#include "game/events/trade_room/trade_chart.h"
#include "game/events/trade_room/trade_event_manager.h"
#include "game/events/trade_room/trade_event_room.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/items/item_info.h"
#include "game/simulation/money/money_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/zones/room_enter_controller.h"

namespace pelmora {

void AddTradeRoomTypes(engine::TypeRegistry& types) {
  // The types are template arguments, so the list is fixed at compile time. A further type of this
  // room needs its header included above and its name added here, or this call will not register
  // it.
  types.Add<TradeChart, TradeEventRoom, TradeEventManager, EndTradeEventDialog>();
}

}  // namespace pelmora

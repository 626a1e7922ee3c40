#pragma once

#include "engine/ui/label.h"
#include "framework/timing/time_scale_manager.h"
#include "game/events/trade_room/end_trade_event_dialog.h"
#include "game/events/trade_room/trade_chart.h"
#include "game/events/trade_room/trade_event_manager.h"
#include "game/events/trade_room/trade_event_room.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/limited_storage.h"
#include "tests/game/progression/buildings/small_city.h"

namespace pelmora {

/// Plays tests/assets/trade_floor.yaml: a city that is only a trade room, built at once.
class TradeFloor : public SmallCity {
 protected:
  /// With `rules` in place of the room's own, before it first runs.
  void Open(const std::string& rules = "") {
    Boot();
    Enter("Trade Floor");
    if (!rules.empty()) Room().tradeEventInfo = stage->assets.Load<TradeEventInfo>("trade_floor/" + rules);
    for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);
    BuyStep();
    for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);
  }

  TradeEventRoom& Room() { return InCity("Trade Room").Get<TradeEventRoom>(); }
  static TradeEventManager& Manager() { return *Locate<TradeEventManager>(); }
  TradeChart& Chart() { return InCity("Trade Room/Chart").Get<TradeChart>(); }
  MoneyPlaceController& Pile(const std::string& name) {
    return InCity("Trade Room/" + name).Get<MoneyPlaceController>();
  }
  LimitedStorage& Shelf(const std::string& name) { return InCity("Trade Room/" + name).Get<LimitedStorage>(); }
  int Capital() { return Pile("Capital/Pile").MoneyCount; }
  int Stock() { return Shelf("Stock").TotalItemCount(); }
  std::string Text(const std::string& path) { return stage->Find(path).Get<engine::Label>().Text(); }

  void PayCoins(int count) {
    Storage& fee = Shelf("Fee Coins");
    for (int i = 0; i < count; ++i) fee.AddItem(Locate<ItemsManager>()->GetItem(fee.GetItemsInfo()), true);
    Wait(0.3);
  }
  void PayMoney(int amount) { Pile("Fee Money").AddMoney(amount, false); }

  /// Pays the whole fee and starts, as the start dialog's button does.
  void StartTrading() {
    PayCoins(3);
    PayMoney(50);
    Manager().StartEvent();
  }

  /// Teleports onto a pad, which notices at the next physics step.
  void Step(const std::string& place) {
    StandOn("Trade Room/" + place);
    Wait(0.05);
  }
};

}  // namespace pelmora

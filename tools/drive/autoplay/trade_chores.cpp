/*
 * Takes the trade room through its cycle, one step per round, judging the room's state afresh each
 * time. OpenTradeRoom works while no event is active: it collects the reward, steps onto the start
 * spot or pays the fee. KeepTrading presses Start in the dialog and then trades until the event
 * ends, after which CloseTradeSummary clears the result away.
 */
#include "engine/scene/world.h"
#include "framework/registry/service_locator.h"
#include "game/events/trade_room/trade_event_room.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/shop/shop_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {
namespace {

using namespace pelmora;

constexpr float kTradingPatience = 1;  ///< Seconds on a pad before the price is looked at again.
constexpr float kPayingPatience = 6;

/// The city's trade room, once it stands.
TradeEventRoom* StandingRoom() {
  auto* room = Locate<CityController>()->Self().FindBelow<TradeEventRoom>();
  return room && room->Self().IsActiveInScene() ? room : nullptr;
}

// Answers null for a hidden object as well as a missing one, which TapIfReachable takes as nothing
// to tap.
engine::Object* Shown(std::string_view path) {
  engine::Object* object = engine::World::Current().Root().Find(path);
  return object && object->IsActiveInScene() ? object : nullptr;
}

// Whole-number division rounds down: a range of 10 to 25 gives 17. At exactly 17 the player
// neither buys nor sells, as both tests are strict.
int Middle(const TradeEventRoom& room) {
  return (room.tradeEventInfo->MinCryptoPrice + room.tradeEventInfo->MaxCryptoPrice) / 2;
}

bool CanBuy(const TradeEventRoom& room) {
  // Needs enough money on the trade's own pile for one purchase at the current price, and room for
  // the goods; the player's balance plays no part.
  return room.ActiveEvent && room.price < Middle(room) && room.moneyPlaceControllerForTrade->MoneyCount >= room.price &&
         room.itemStorageForTrade->CanAdd();
}

bool CanSell(const TradeEventRoom& room) {
  return room.ActiveEvent && room.price > Middle(room) && !room.itemStorageForTrade->ItemIsNoReady();
}

}  // namespace

bool CloseTradeSummary(Autoplayer& player) { return player.TapIfReachable(Shown("Trade End/Dialog/Panel/Close")); }

bool KeepTrading(Autoplayer& player) {
  TradeEventRoom* room = StandingRoom();
  if (!room) return false;
  // Comes before the test for an active event, because the dialog is what starts one.
  if (player.TapIfReachable(Shown("Trade Start/Dialog/Panel/Start"))) return true;
  if (!room->ActiveEvent) return false;
  // Buys below the middle of the price range and sells above it; in between it waits off the pads.
  if (CanBuy(*room)) {
    // The test is repeated every frame, so the player stops standing here as soon as the price
    // reaches the middle, the money runs short or the storage is full.
    player.Visit(room->enterControllerBuyPlace->Self(), kTradingPatience, [room] { return !CanBuy(*room); });
  } else if (CanSell(*room)) {
    player.Visit(room->enterControllerSellPlace->Self(), kTradingPatience, [room] { return !CanSell(*room); });
  } else {
    player.Visit(*room->EventRoomTransform, kTradingPatience,
                 [room] { return !room->ActiveEvent || CanBuy(*room) || CanSell(*room); });
  }
  // Answers true throughout an active event, even when just waiting, so chores further down the
  // table do not run until the trade is over.
  return true;
}

bool OpenTradeRoom(Autoplayer& player) {
  TradeEventRoom* room = StandingRoom();
  if (!room || room->ActiveEvent) return false;
  MoneyPlaceController& reward = *room->MoneyPlaceControllerForReward;
  // An old reward is cleared before anything else, so a new trade is not begun while money still
  // lies there.
  if (reward.MoneyCount > 0) {
    player.Visit(reward.Self(), kTradingPatience, [&] { return reward.MoneyCount == 0; });
    return true;
  }
  // While the start spot is out, the fee below is not looked at.
  if (room->StartPlaceDialog->Self().IsActiveInScene()) {
    player.Visit(room->StartPlaceDialog->Self(), kTradingPatience,
                 [] { return Shown("Trade Start/Dialog") != nullptr; });
    return true;
  }
  // The money goes in only after the coins, so that it does not wait on the pad while they are fetched.
  const LimitedStorage& coins = *room->ItemStorageForRoomCost;
  MoneyPlaceController& money = *room->MoneyPlaceControllerForRoomCost;
  // This chore does not bring the coins itself: until the storage is full of ready ones it answers
  // false, which leaves the round to the chores after it.
  if (!coins.Self().IsActiveInScene() || coins.ReadyItemCount() < coins.Capacity || money.IsFull()) return false;
  // Pays when the balance covers all that is still missing, so the player does not stand on the
  // pad with a part payment.
  if (Locate<ShopManager>()->Balance(CostType::Money) < money.RemainingCapacity()) return false;
  player.Visit(money.Self(), kPayingPatience, [&] { return money.IsFull() || !money.Self().IsActiveInScene(); });
  return true;
}

}  // namespace drive

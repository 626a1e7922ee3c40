/*
 * Runs the trade itself: collecting the fee, moving the price, exchanging coins for money and
 * paying out. A complete fee becomes the capital in the trade storage and pile, and the manager
 * then calls StartEvent and later EndEvent. While ActiveEvent is set, OnFrame steps the price and
 * the buy and sell spots each run a routine that exchanges at the current price. Purchases and
 * sales in a row raise maxRandom and minRandom, which shape the range of the next price step.
 * EndEvent stops trading before it moves what is left to the rewards.
 */
#include "game/events/trade_room/trade_event_room.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "framework/audio/audio_manager.h"
#include "framework/prices/number_text.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/events/trade_room/trade_chart.h"
#include "game/events/trade_room/trade_event_manager.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/money/money_info.h"
#include "game/simulation/money/money_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/zones/room_enter_controller.h"

namespace pelmora {
namespace {

constexpr int kMostComboSteps = 10;  ///< The sound rises no further from the tenth trade of a row.

/// Moves every landed item from one storage into another, where each jumps into its slot.
void MoveItems(Storage& from, Storage& to) {
  while (const Ref<ItemReference> item = from.GetItem()) to.AddItem(*item, true);
}

}  // namespace

void TradeEventRoom::OnFirstRun() {
  cityController = Locate<CityController>();
  tradeEventManager = Locate<TradeEventManager>();
  tradeEventManager->SetRoom(*this);
  player = Locate<Player>();
  upgradePowerManager = Locate<UpgradePowerManager>();
  moneyManager = Locate<MoneyManager>();

  moneyPlaceControllerForTrade->OnGetMoney.Add(this, &TradeEventRoom::OnSetPropertyTexts);
  itemStorageForTrade->OnAddItem.Add(this, &TradeEventRoom::OnSetPropertyTexts);
  itemStorageForTrade->OnGetItem.Add(this, &TradeEventRoom::OnSetPropertyTexts);

  roomEnterController->OnRoomEnter.Add(this, &TradeEventRoom::RoomEnter);
  roomEnterController->OnRoomExit.Add(this, &TradeEventRoom::RoomExit);
  roomEnterController->OnSafeAreaEnter.Add(this, &TradeEventRoom::OnSafeAreaEnter);
  roomEnterController->OnSafeAreaExit.Add(this, &TradeEventRoom::OnSafeAreaExit);
  enterControllerBuyPlace->OnChangeState.Add(this, &TradeEventRoom::OnBuy);
  enterControllerSellPlace->OnChangeState.Add(this, &TradeEventRoom::OnSell);
  // Coins and money may be completed in either order, so both events lead to the same check.
  ItemStorageForRoomCost->OnAddItem.Add(this, &TradeEventRoom::OnCheckForStartEvent);
  MoneyPlaceControllerForRoomCost->OnAddMoney.Add(this, &TradeEventRoom::OnCheckForStartEvent);

  ItemStorageForRoomCost->SetCapacity(tradeEventInfo->EventEntranceFee);
  OnSetPropertyTexts();
  ResetEventData();
  GameDataLoader::current->OnSaving.Add(this, &TradeEventRoom::AddStakeToSave);
}

int TradeEventRoom::DefaultPrice() const {
  // Without an upgrade manager the price is the city's minimum alone; a minimum of 5 with a Profit
  // power of 3 gives 8.
  const float profit = upgradePowerManager ? upgradePowerManager->GetUpgradePower(UpgradeType::Profit) : 0;
  return Saturate<int>(static_cast<float>(cityController->moneyInfo->AmountMin) + profit);
}

void TradeEventRoom::OnSetPropertyTexts() {
  moneyTradeCountText->SetText(ToKMBFormat(moneyPlaceControllerForTrade->MoneyCount));
}

// Prepares the room for a new fee, both at first run and after each trade. The paid amount is
// written as 0 because the fee pile is emptied when its money becomes capital.
void TradeEventRoom::ResetEventData() {
  moneyCostCountText->SetText("0/" + ToKMBFormat(MoneyPlaceControllerForRoomCost->Capacity));
  ItemStorageForRoomCost->Self().SetActive(true);
  MoneyPlaceControllerForRoomCost->Self().SetActive(true);
  doorGuard->SetActive(true);
  tradeChart->RestartChart(DefaultPrice());
}

// Runs after every payment. The counter is refreshed even when the fee is still incomplete, and
// the payment that completes both parts turns the fee into capital.
void TradeEventRoom::OnCheckForStartEvent() {
  MoneyPlaceController& feeMoney = *MoneyPlaceControllerForRoomCost;
  LimitedStorage& feeItems = *ItemStorageForRoomCost;
  moneyCostCountText->SetText(ToKMBFormat(feeMoney.MoneyCount) + "/" + ToKMBFormat(feeMoney.Capacity));
  // Every coin of the fee must have landed before it is moved on.
  if (feeItems.ReadyItemCount() < feeItems.Capacity || !feeMoney.IsFull() || ActiveEvent) return;

  feeItems.Disable();
  // The first price step is drawn around this value, which is also where the chart starts.
  price = DefaultPrice();
  doorGuard->SetActive(false);
  MoveItems(feeItems, *itemStorageForTrade);
  feeItems.Self().SetActive(false);
  feeMoney.Disable();
  // Copied first, because the same amount is needed for adding to one pile and for taking from the
  // other.
  const int capital = feeMoney.MoneyCount;
  moneyPlaceControllerForTrade->AddMoney(capital, false);
  feeMoney.GetMoney(capital);
  feeMoney.Self().SetActive(false);
  // The trade pile's label follows money taken, not money added, so it needs this refresh after
  // the capital arrives.
  OnSetPropertyTexts();
  tradeEventManager->FeeWasPaid();
}

void TradeEventRoom::StartEvent() {
  ActiveEvent = true;
  // The first price step comes one full refresh interval after the start.
  priceRefreshTimer = 0;
  tradeChart->Initialize(tradeEventInfo->MinCryptoPrice, tradeEventInfo->MaxCryptoPrice);
}

void TradeEventRoom::OnFrame() {
  if (!ActiveEvent) return;
  // Real time: the price goes on walking while game time stands still.
  priceRefreshTimer += engine::kFrameSeconds;
  if (priceRefreshTimer < tradeEventInfo->CryptoPriceRefreshTime) return;
  // Time beyond the interval is dropped, so a frame makes at most one step.
  priceRefreshTimer = 0;
  StepPrice();
}

void TradeEventRoom::StepPrice() {
  const TradePriceRange range = TradePriceRange::Around(price, minRandom, maxRandom, *tradeEventInfo);
  // The upper bound is exclusive: a range of 12 to 20 yields 12 to 19. The pushes are not used up
  // here; they last until trading stops or a purchase fails.
  price = Random().Range(range.low, range.high);
  priceText->SetText(ToKMBFormat(price));
  tradeChart->SetChart(price);
}

void TradeEventRoom::RoomEnter() {
  // Remembered so that EndEvent knows whether the player has to be put outside.
  playerEnter = true;
  OnPlayerEnterToRoom.Raise();
}

void TradeEventRoom::RoomExit() {
  playerEnter = false;
  OnPlayerExitFromRoom.Raise();
}

void TradeEventRoom::OnSafeAreaEnter() { OnPlayerEnterToSafeAreaRoom.Raise(); }

void TradeEventRoom::OnSafeAreaExit() { OnPlayerExitFromSafeAreaRoom.Raise(); }

// Ends a row of trades: the sound starts low again and the price range loses its pushes along with
// the routine.
void TradeEventRoom::EndTradeRoutine() {
  itemCombo = 0;
  minRandom = 0;
  maxRandom = 0;
  tradeRoutine.Stop();
}

void TradeEventRoom::OnBuy(bool entered) {
  // Entering and leaving both stop the current routine first. Buying and selling share one handle,
  // so they do not run side by side, and changing spots starts a new row.
  EndTradeRoutine();
  if (entered && ActiveEvent) tradeRoutine = Start(Buy());
}

void TradeEventRoom::OnSell(bool entered) {
  EndTradeRoutine();
  if (entered && ActiveEvent) tradeRoutine = Start(Sell());
}

// Buys one coin per TradeTime until EndTradeRoutine stops it. The price is read anew on each pass,
// so a step between two purchases applies to the next one. With 100 money at a steady price of 30,
// three purchases leave 10 and the routine then waits.
Routine TradeEventRoom::Buy() {
  Object& place = enterControllerBuyPlace->Self();
  while (true) {
    // Room is checked before a coin is fetched, so no coin is created without a place to go.
    if (moneyPlaceControllerForTrade->MoneyCount >= price && itemStorageForTrade->CanAdd()) {
      ItemReference& coin = Locate<ItemsManager>()->GetItem(itemInfo);
      coin.Self().SetPosition(place.Position());
      itemStorageForTrade->AddItem(coin, true);
      moneyPlaceControllerForTrade->GetMoney(price);
      moneyManager->PlayMoneyAnimation(price, player->PlayerTransform(), place);
      OnSetPropertyTexts();
      ++maxRandom;
      ++itemCombo;
      PlaySound();
      co_await Seconds(TradeTime);
    } else {
      // The wait is needed, or this branch would loop without ever yielding. It also lets the last
      // push live for one more interval. Buying resumes by itself when the price falls or a place
      // frees up.
      co_await Seconds(TradeTime);
      maxRandom = 0;
      itemCombo = 0;
    }
  }
}

// Sells one coin per TradeTime. Unlike Buy, it ends when no coin can be taken, and the player must
// step on the spot again to go on selling.
Routine TradeEventRoom::Sell() {
  Object& place = enterControllerSellPlace->Self();
  while (true) {
    const Ref<ItemReference> coin = itemStorageForTrade->ItemIsNoReady() ? nullptr : itemStorageForTrade->GetItem();
    if (!coin) {
      EndTradeRoutine();
      co_return;
    }
    coin->Self().SetParent(place);
    // The target is the origin of the spot, the coin's new parent. The callback runs later and
    // checks its reference, since the coin may be gone by then.
    coin->JumpTo(kZero, {this, [coin] {
                           if (coin) coin->DestroyAnimation();
                         }});
    // Paid at once at the current price, without waiting for the coin to land.
    moneyPlaceControllerForTrade->AddMoney(price, false);
    OnSetPropertyTexts();
    ++minRandom;
    ++itemCombo;
    PlaySound();
    co_await Seconds(TradeTime);
  }
}

void TradeEventRoom::PlaySound() const {
  if (!AudioManager::instance) return;
  // The callers count the trade first, so the first one plays at 1.1, the tenth at 2.0, and later
  // ones stay at 2.0.
  const float pitch = 1 + 0.1f * static_cast<float>(std::clamp(itemCombo, 0, kMostComboSteps));
  AudioManager::instance->PlaySoundPitch(AudioGroupType::TransferItem, pitch);
}

void TradeEventRoom::EndEvent() {
  // Cleared first so that stepping on a spot no longer starts a trade; the running routine is
  // stopped next, before the stock is moved.
  ActiveEvent = false;
  EndTradeRoutine();
  ResetEventData();

  MoveItems(*itemStorageForTrade, *ItemStorageForReward);
  const int left = moneyPlaceControllerForTrade->MoneyCount;
  MoneyPlaceControllerForReward->AddMoney(left, false);
  moneyPlaceControllerForTrade->GetMoney(left);

  const RoomEnterController& room = *roomEnterController;
  // The guard is back at the door by now, so a player in the room or in either of its door zones
  // is moved out.
  if (playerEnter || room.PlayerEnter || room.PlayerInExitPlace || room.PlayerInEnterPlace) {
    player->GoTo(playerExitPlace->Position(), MoneyPlaceControllerForRoomCost->Self().Position());
    playerEnter = false;
    // Raised here as well, so that the manager restores the main display and the camera.
    OnPlayerExitFromRoom.Raise();
  }
  OnSetPropertyTexts();
}

int TradeEventRoom::StakeCoins() const {
  // Covers both stages: coins still at the fee spot and coins already turned into capital. The sum
  // stops at the integer limit instead of wrapping.
  return SaturatingAdd(itemStorageForTrade->TotalItemCount(), ItemStorageForRoomCost->TotalItemCount());
}

int TradeEventRoom::StakeMoney() const {
  return SaturatingAdd(moneyPlaceControllerForTrade->MoneyCount, MoneyPlaceControllerForRoomCost->MoneyCount);
}

void TradeEventRoom::AddStakeToSave() {
  BuildingData& saved = Self().Get<BuildingPlaceController>().CurrentBuildingData();
  // Added to the building's own amounts, not written over them: 40 already recorded and a stake of
  // 100 give 140.
  saved.amountOfMoney = SaturatingAdd(saved.amountOfMoney, StakeMoney());
  saved.amountOfBitcoin = SaturatingAdd(saved.amountOfBitcoin, StakeCoins());
}

void TradeEventRoom::TransferReward(int x) {
  const int money = moneyPlaceControllerForTrade->MoneyCount;
  // With 50 in the trade pile and x = 2, the fee spot gains 100 while the trade pile gives up 50.
  // Coins are not touched.
  MoneyPlaceControllerForRoomCost->AddMoney(SaturatingMultiply(money, x), false);
  moneyPlaceControllerForTrade->GetMoney(money);
}

}  // namespace pelmora

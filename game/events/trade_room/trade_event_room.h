#pragma once

#include "framework/vocabulary.h"
#include "game/events/trade_room/trade_event_info.h"

namespace engine {
class Label;
}

namespace pelmora {

class CityController;
struct ItemInfo;
class LimitedStorage;
class MoneyManager;
class MoneyPlaceController;
class Player;
class PlayerEnterController;
class RoomEnterController;
class Storage;
class TradeChart;
class TradeEventManager;
class UpgradePowerManager;

/// The walled room where the player trades coin items against money for a while, at a price that walks up and down.
/// The entrance fee of coins and money is the capital; what is left at the end goes to the reward storage and pile.
class TradeEventRoom : public Component {
 public:
  static constexpr float TradeTime = 0.2f;  ///< Seconds of game time between two trades.
  static constexpr int DefaultMinRandom = 5;
  static constexpr int DefaultMaxRandom = 5;

  void StartEvent();
  void EndEvent();

  /// Adds x times the trade pile's money to the money fee spot, and empties the trade pile.
  void TransferReward(int x);

  /// The price that the room opens at: the city's lowest sale plus the Profit power.
  int DefaultPrice() const;

  /// What has been paid in and not yet gone to the rewards: the fee so far, or the capital.
  int StakeCoins() const;
  int StakeMoney() const;

  Asset<TradeEventInfo> tradeEventInfo;
  Ref<Object> EventRoomTransform;  ///< What the camera shows while the player is in the safe area.
  Ref<LimitedStorage> itemStorageForTrade;
  Ref<LimitedStorage> ItemStorageForRoomCost;
  Ref<Storage> ItemStorageForReward;
  Ref<MoneyPlaceController> moneyPlaceControllerForTrade;
  Ref<MoneyPlaceController> MoneyPlaceControllerForRoomCost;
  Ref<MoneyPlaceController> MoneyPlaceControllerForReward;
  Ref<RoomEnterController> roomEnterController;
  Ref<PlayerEnterController> enterControllerSellPlace;
  Ref<PlayerEnterController> enterControllerBuyPlace;
  Ref<PlayerEnterController> StartPlaceDialog;  ///< The start spot, shown once the fee is paid.

  Event<> OnPlayerEnterToRoom, OnPlayerExitFromRoom, OnPlayerEnterToSafeAreaRoom, OnPlayerExitFromSafeAreaRoom;

  int price = 0;
  int minRandom = 0;  ///< The push of the range down, by sales in a row.
  int maxRandom = 0;  ///< The push up, by purchases in a row.
  bool ActiveEvent = false;
  bool playerEnter = false;
  int itemCombo = 0;

 private:
  void OnFirstRun() override;
  void OnFrame() override;

  /// Only the rewards are saved with the room's building, so every save puts the stake there, the fee paid so far and
  /// the capital, as the end of a trade would, while the trade goes on: the next start finds it in the tray and on the
  /// reward pile, however the game ended.
  void AddStakeToSave();

  void OnSetPropertyTexts();
  void ResetEventData();
  void OnCheckForStartEvent();
  void StepPrice();

  void RoomEnter();
  void RoomExit();
  void OnSafeAreaEnter();
  void OnSafeAreaExit();

  void OnBuy(bool entered);
  void OnSell(bool entered);
  void EndTradeRoutine();
  Routine Buy();
  Routine Sell();
  void PlaySound() const;

  Asset<ItemInfo> itemInfo;  ///< The kind traded.
  Ref<engine::Label> moneyTradeCountText;
  Ref<engine::Label> moneyCostCountText;
  Ref<engine::Label> priceText;
  Ref<TradeChart> tradeChart;
  Ref<Object> doorGuard;        ///< Blocks the door until the fee is paid.
  Ref<Object> playerExitPlace;  ///< Where the player is put when the time runs out inside.

  Ref<Player> player;
  Ref<MoneyManager> moneyManager;
  Ref<TradeEventManager> tradeEventManager;
  Ref<UpgradePowerManager> upgradePowerManager;
  Ref<CityController> cityController;
  float priceRefreshTimer = 0;  ///< Real seconds since the last price step.
  RoutineHandle tradeRoutine;

  BIND_FIELDS(tradeEventInfo, EventRoomTransform, itemInfo, itemStorageForTrade, ItemStorageForRoomCost,
              ItemStorageForReward, moneyPlaceControllerForTrade, MoneyPlaceControllerForRoomCost,
              MoneyPlaceControllerForReward, roomEnterController, enterControllerSellPlace, enterControllerBuyPlace,
              moneyTradeCountText, moneyCostCountText, priceText, tradeChart, doorGuard, playerExitPlace,
              StartPlaceDialog)
};

}  // namespace pelmora

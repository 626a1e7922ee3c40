#pragma once

#include "game/progression/buildings/building_place_info.h"
#include "game/progression/cities/city_info.h"

namespace engine {
class Label;
}

namespace pelmora {

struct LevelUpRewardInfo;
class MinersController;
struct MoneyInfo;
class MoneyPlaceController;
struct PlayerLevelInfo;
struct UpgradePowerInfo;

/// The root of a city: hands its steps and tables to the scene's services, places the player and pays the starting
/// money. It wakes last in its city.
class CityController : public Component {
 public:
  // Whether difficult customers of that kind may come.
  bool CallBuildingIsBought() const;
  bool SleepBuildingIsBought() const;

  /// The coins that its miners have made since the last call.
  int GetCryptoEarnedForServer();

  Vec3 GetWorkerSpanPosition() const { return workerSpanPlace->Position(); }

  Asset<CityInfo> cityInfo;
  Asset<LevelUpRewardInfo> levelUpRewardInfo;
  Asset<PlayerLevelInfo> playerLevelInfo;
  Asset<MoneyInfo> moneyInfo;                         ///< Its minimum is the price that the counters show.
  std::vector<BuildingPlaceInfo> buildingPlaceInfos;  ///< In buying order.

 private:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;

  void Initialize();
  void PayFirstMoney();
  void OnSetItemPrice();
  void PlayMusic();

  // Without the step, such customers never come.
  OptionalRef<BuildingPlace> theBuildingAfterWhichTheSleepCustomerIsActivated;
  OptionalRef<BuildingPlace> theBuildingAfterWhichTheCallCustomerIsActivated;

  std::vector<Ref<engine::Label>> itemPriceTexts;
  Ref<Object> playerFirstPlace;  ///< The player's start while the first step is still to buy.
  Ref<Object> playerDefaultPlace;
  Ref<Object> workerSpanPlace;
  Ref<BuildingPlace> playMusic;  ///< The music plays once this step is bought.
  Ref<BuildingPlace> firstDoor;  ///< The first step.
  Ref<MoneyPlaceController> firstMoneyPlaceController;
  std::vector<Asset<UpgradePowerInfo>> upgradePowerInfos;
  std::vector<Ref<MinersController>> _minersControllers;

  BIND_FIELDS(_minersControllers, cityInfo, levelUpRewardInfo, playerLevelInfo,
              theBuildingAfterWhichTheSleepCustomerIsActivated, theBuildingAfterWhichTheCallCustomerIsActivated,
              moneyInfo, itemPriceTexts, playerFirstPlace, playerDefaultPlace, workerSpanPlace, playMusic, firstDoor,
              firstMoneyPlaceController, upgradePowerInfos, buildingPlaceInfos)
};

}  // namespace pelmora

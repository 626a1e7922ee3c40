#pragma once

#include "framework/progress/game_data.h"
#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlace;
class BuildingSkinController;
struct BuildingSkinInfo;
class ItemStorage;
struct MoneyInfo;
class MoneyPlaceController;
class WorkPlace;

/// The figures of one level of a building.
struct BuildingSettings {
  bool ActiveSupervisor = false;  ///< Its work place has a permanent supervisor.
  float Time = 0;                 ///< Seconds that one job takes.
  float Speed = 0;
  int Capacity = 0;

  BIND_FIELDS(ActiveSupervisor, Time, Speed, Capacity)
};

/// A building: it gains a level with each bought step that lists it, keeps its pile, coins and skins in the progress
/// record, and gives the simulation its figures. It works whether its object is switched on or not.
class BuildingPlaceController : public Component {
 public:
  /// One level.
  struct Building {
    Asset<BuildingSettings> buildingSettings;
    Ref<BuildingPlace> buildingPlace;  ///< Where this level is bought.

    BIND_FIELDS(buildingSettings, buildingPlace)
  };

  /// -1 until it is built, then from 0.
  int Level() const { return level; }
  bool Active() const { return level >= 0; }
  int MaxLevel() const { return Count(buildings); }
  bool IsMaxLevel() const { return level >= MaxLevel(); }

  /// The nearest level that there is: an unbuilt building answers with its first.
  const Building& CurrentBuildingPlace() const;
  BuildingData& CurrentBuildingData() const;

  /// Calls back at once if the building has been restored and is built, and otherwise when it becomes usable.
  void WhenActive(Callback<> callback);

  // The level's figures with the skin's bonuses. Read them at each use.
  float GetTime() const;
  int GetMoney(bool isRandom) const;
  float GetSpeed() const;
  int GetCapacity() const;

  // A city loads by these three in turn, with a Refresh for each level bought. `index` is that of its saved entry.
  void Initialize(int index);
  void Refresh();
  void EndSetData();

  /// One of its steps has been bought.
  void UpgradeBuildingPlace();

  /// Copies its state into the progress record, which is written later.
  void SaveData();
  void SetSkin();

  int Id = -1;  ///< Keys its saved entry: unique in the city, and never changed once released.
  OptionalRef<BuildingSkinController> buildingSkinController;
  OptionalRef<MoneyPlaceController> moneyPlaceController;

  Event<> OnChangeBuildingState;  ///< The level or the skin has changed.
  Event<> OnBuildingInitialized;
  Event<> OnBuildingActivated;

 private:
  void OnBound() override;

  const BuildingSkinInfo& Skin() const;
  void CheckSkinData();
  void RestoreSkin();
  void CheckSupervisor();

  OptionalRef<ItemStorage> itemStorage;
  OptionalRef<WorkPlace> workPlace;
  OptionalAsset<MoneyInfo> moneyInfo;  ///< What a job pays.
  std::vector<Building> buildings;

  int dataIndex = -1;
  int level = -1;
  bool isRestored = false;

  BIND_FIELDS(Id, itemStorage, workPlace, moneyPlaceController, moneyInfo, buildingSkinController, buildings)
};

}  // namespace pelmora

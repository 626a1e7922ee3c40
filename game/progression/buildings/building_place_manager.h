#pragma once

#include "framework/actions/game_actions_manager.h"
#include "framework/progress/game_data.h"
#include "game/progression/buildings/building_place_info.h"

namespace engine {
class ParticleSystem;
}

namespace pelmora {

enum class PropertyType;

/// The city's build steps in buying order: restores them, takes the player's money for the open one, buys it, and
/// shows the way to the next.
class BuildingPlaceManager : public Component {
 public:
  static constexpr int kXpForStep = 3;

  /// Restores the whole city from the progress record. The city calls it once, when it is made.
  void SetData(std::vector<BuildingPlaceInfo> infos);

  /// Calls back at once if the buildings have been restored, and otherwise when they are.
  void WhenLoaded(Callback<> callback);
  bool BuildingDataLoaded() const { return buildingDataLoaded; }

  /// No step is left to buy.
  bool EndBuildingPlace() const;

  /// The open step. Throws when there is none.
  const BuildingPlaceInfo& CurrentBuildingPlaceInfo() const;
  const std::vector<BuildingPlaceInfo>& BuildingPlaceInfos() const { return steps; }

  /// Every building of the city, each once.
  const std::vector<Ref<BuildingPlaceController>>& BuildingPlaceControllers() const { return buildings; }

  /// Money flows into the open step between these two.
  void StartPurchasing();
  void StopPurchasing();

  void OnClickShowNextBuilding() { ShowNextBuilding(0); }

  Event<> OnLoadBuildingDataFinished;

  /// The buildings have their new levels. The progress record hears it first, so the next step is already the open one.
  Event<BuildingPlace&> OnBuildingPlacePurchased;

 private:
  void OnWake() override;

  // Loading.
  void PrepareSpot(const BuildingPlaceInfo& step);
  void AddBuilding(Ref<BuildingPlaceController> building);
  void MendProgress();
  void RestoreSteps();

  // Buying.
  void OnAddProperty(PropertyType type);
  Routine Transfer();
  void BuyBuildingPlace();
  void MakeRoom(const BuildingPlace& spot);

  // Showing the way.
  void OnEndMachineTask();
  void RefreshShowNextButton();
  void ShowNextBuilding(float delay);
  void StartTour(float delay);
  void EndTour();

  Ref<Object> showNextBuildingButton;
  Ref<engine::ParticleSystem> particleSystem;  ///< The burst of a purchase.

  std::vector<BuildingPlaceInfo> steps;
  std::vector<Ref<BuildingPlaceController>> buildings;
  std::shared_ptr<MapData> mapData;
  const BuildingPlaceInfo* awaitedStep = nullptr;  ///< The bought step whose machine has yet to be used.
  bool buildingDataLoaded = false;
  bool tourIsQueued = false;
  RoutineHandle transfer;
  GameActionReference gameActionReference{GameActionType::ShowNextBuilding};

  BIND_FIELDS(showNextBuildingButton, particleSystem)
  BIND_METHODS(OnClickShowNextBuilding)
};

}  // namespace pelmora

#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/component_types.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/building_skins/building_skin_manager.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/player/player.h"
#include "platform/device.h"
#include "tests/support/stage.h"

namespace pelmora {

/// Plays tests/assets/small_city.yaml, one run after another on the same save.
class SmallCity : public testing::Test, public Tracked {
 protected:
  /// A new run that has loaded no scene. The last one gets no chance to save, as in a crash.
  void Boot() {
    stage.emplace();
    AddComponentTypes(stage->types);
    stage->world.Provide<platform::Device>(device);
  }

  void Enter(const std::string& scene = "Small Cities") {
    Service<engine::Scenes>().LoadNow(scene);
    Wait(0.1);
  }

  void Start() {
    Boot();
    Enter();
  }

  /// Starts with this JSON as the progress record.
  void StartFrom(std::string_view record, bool isConverted = true) {
    device = {};
    Boot();
    Store().Set("GAME_DATA", platform::Json::Parse(record).value());
    Store().Set("CONVERTED_GAME_DATA", isConverted);
    Enter();
  }

  void Wait(double seconds) { stage->RunSeconds(seconds); }
  void StandOn(const std::string& name) { Locate<Player>()->GoTo(InCity(name).Position()); }
  void Give(int money) { Locate<PropertiesManager>()->AddProperty(PropertyType::Money, money); }

  /// Pays for the open step, and stops just after it is bought. The looks that a new level offers are left as
  /// they are.
  void BuyStep() {
    const BuildingPlace& spot = *Steps().CurrentBuildingPlaceInfo().buildingPlace;
    Give(static_cast<int>(spot.Remaining()));
    StandOn(spot.Self().name);
    for (int frame = 0; frame < 120 && !spot.IsCompleted; ++frame) stage->RunFrames(1);
    ASSERT_TRUE(spot.IsCompleted);
    const Ref<BuildingSkinDialog> looks = Locate<BuildingSkinManager>()->Dialog();
    if (looks->IsOpen()) looks->OnClickClose();
  }

  /// Waits for the camera to come back from a building whose looks were offered; what was queued behind runs then.
  void SitOutLooks() {
    for (int frame = 0; frame < 600 && Locate<BuildingSkinManager>()->IsShowing(); ++frame) stage->RunFrames(1);
  }

  Object& InCity(const std::string& name) { return stage->Find("/City/" + name); }
  BuildingPlace& Spot(int index) { return InCity("Spot " + std::to_string(index)).Get<BuildingPlace>(); }
  BuildingPlaceController& Counter() { return InCity("Counter").Get<BuildingPlaceController>(); }

  static BuildingPlaceManager& Steps() { return *Locate<BuildingPlaceManager>(); }
  static MapData& City() { return *GameDataLoader::current->currentMapData; }
  static int64_t Money() { return Locate<PropertiesManager>()->GetProperty(PropertyType::Money); }
  static bool IsFrozen() { return Locate<Player>()->forceTask; }
  static platform::SaveStore& Store() { return Service<platform::Device>().store; }

  platform::Device::Options device;
  std::optional<test::Stage> stage;
};

}  // namespace pelmora

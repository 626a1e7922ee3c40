#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/data/actions.h"
#include "engine/ui/inspection.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/map/map_item_reference.h"
#include "game/simulation/player/player.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
#include "tools/drive/targets.h"
#include "tools/drive/walker.h"

namespace drive {
namespace {

using namespace pelmora;

constexpr std::string_view kOpenMap = "MapManager.OnClickShowMap";
constexpr double kLongestWait = 30;  ///< Seconds for the map to open or a city to load.

void RunUntil(Driver& driver, const std::function<bool()>& done, std::string_view what) {
  const double end = engine::Time().Now() + kLongestWait;
  while (!done()) {
    if (engine::Time().Now() > end) throw Failure(fmt::format("{} did not happen", what));
    driver.RunFrame();
  }
}

/// The shown widget, not covered by another, that calls this.
engine::Object* Reachable(std::string_view call) {
  for (engine::Object* object : engine::ObjectsThatCall(call)) {
    if (engine::PixelThatReaches(*object)) return object;
  }
  return nullptr;
}

/// The map button's own switch is the city's: it is off until the city opens the next. Anything else that keeps a tap
/// from it, such as a dialog over it, is named.
std::string WhyNoMapButton(Driver& driver) {
  Object* button = nullptr;
  driver.World().Root().ForEachBelow([&](Object& object) {
    const engine::Actions* actions = engine::ActionsOf(object);
    if (button || !actions || !object.IsActive()) return;
    const auto opensMap = [](const engine::Actions::Action& action) { return action.label == kOpenMap; };
    if (std::ranges::any_of(actions->All(), opensMap)) button = &object;
  });
  if (!button) return "the map button is not shown: the city has not opened the next yet";
  return "the map button " + engine::WhyUnreachable(*button);
}

Object& PlaceOf(Driver& driver, int index) {
  Object* place = nullptr;
  driver.World().Root().ForEachBelow([&](Object& object) {
    const MapItemReference* item = object.TryGet<MapItemReference>();
    if (item && item->MapInfo && item->Index == index && object.IsActiveInScene()) place = &object;
  });
  if (!place) throw Failure(fmt::format("the map shows no place for city {}", index));
  return *place;
}

/// As a player travels: the map button, the city's place, its dialog's button, and the load.
Json Travel(Driver& driver, Arguments& arguments) {
  const int index = engine::Saturate<int>(arguments.Number());
  arguments.End();
  const Ref<CityManager> cities = TryLocate<CityManager>();
  if (!cities) throw Failure("travel from the game scene");
  if (index < 0 || index >= Count(cities->CityInfos)) throw Failure(fmt::format("there is no city {}", index));
  const int id = cities->CityInfos[index]->Id;
  if (GameDataLoader::ActiveCityId() == id) throw Failure(fmt::format("the game is in city {} already", index));

  Object* mapButton = Reachable(kOpenMap);
  if (!mapButton) throw Failure(WhyNoMapButton(driver));
  driver.finger.Tap(*mapButton);
  RunUntil(
      driver, [] { return Reachable("MapItemsController.OnClickCloseMap") != nullptr; }, "the map's opening");

  driver.finger.Tap(PlaceOf(driver, index));
  RunUntil(
      driver, [] { return Reachable("MapInfoDialog.OnClickEnterToCity") != nullptr; }, "the city's dialog");
  driver.finger.Tap(*Reachable("MapInfoDialog.OnClickEnterToCity"));
  RunUntil(
      driver,
      [id] {
        return TryLocate<Player>() && GameDataLoader::current && GameDataLoader::current->currentMapData &&
               GameDataLoader::current->currentMapData->id == id;
      },
      "the city's load");
  WaitUntilFree(driver);
  return {};
}

}  // namespace

void AddTravelCommand(Driver& driver) { driver.Add("travel", Travel); }

}  // namespace drive

/*
 * Moves the player between the game, the map and another city, making each change once the loading
 * page reports that it is shown. Every such move adds its handler to the one shared event and then
 * calls Show; the handler removes itself first, or it would run again on the next move. Opening
 * the map also holds a place in the action queue, from OnClickShowMap until HideMap ends it.
 */
#include "game/progression/map/map_manager.h"

#include <algorithm>
#include <utility>

#include "engine/data/scenes.h"
#include "framework/device/analytics_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/loading_page.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/map/map_items_controller.h"

namespace pelmora {
namespace {

constexpr const char* kGameScene = "GamePlay 1";

/// The game scene is being loaded again for a journey, behind the overlay, which the next scene takes away.
PerGame<bool> travelling;

// An object in both lists ends up inactive, since objectFalse is applied last.
void Switch(const MapManager::ObjectList& list) {
  for (const Ref<Object>& object : list.objectTrue) object->SetActive(true);
  for (const Ref<Object>& object : list.objectFalse) object->SetActive(false);
}

}  // namespace

void MapManager::OnWake() {
  // Reads and clears the flag in one step, so only the first wake after a journey takes the
  // overlay away.
  if (std::exchange(*travelling, false)) loadingPage->HideFromShown();
  provinceData = SaveManager::Load(SaveManager::ProvincesData, std::vector<ProvinceData>{});
  // A player without a saved list starts with the active city, so the list is never empty from
  // here on.
  if (provinceData.empty()) {
    provinceData.push_back({GameDataLoader::ActiveCityId()});
    SaveManager::Save(SaveManager::ProvincesData, provinceData);
  }
  for (const Ref<Object>& notification : newMapNotification) notification->SetActive(false);

  const bool unlocked = SaveManager::Load(SaveManager::UnLockNewCity, false);
  mapButton->SetActive(Count(provinceData) >= 2 || unlocked);

  if (Count(provinceData) >= Count(cityManager->CityInfos)) return;
  // Both the city's own goNewMap and the saved unlock are needed to notify at once; otherwise the
  // notice waits for the event.
  if (GameDataLoader::current->currentMapData->goNewMap && unlocked) {
    OnCanGoNewMap();
  } else {
    GameDataLoader::current->OnCanGoNewMap.Add(this, &MapManager::OnCanGoNewMap);
  }
}

void MapManager::OnCanGoNewMap() {
  GameDataLoader::current->OnCanGoNewMap.Remove(this, &MapManager::OnCanGoNewMap);
  mapButton->SetActive(true);
  for (const Ref<Object>& notification : newMapNotification) notification->SetActive(true);
}

void MapManager::OnClickShowMap() {
  // The single gameActionReference must not be queued twice, so further taps are ignored until
  // HideMap resets the flag.
  if (std::exchange(mapIsQueued, true)) return;
  gameActionReference.OnStartAction = {this, &MapManager::StartShowMap};
  Locate<GameActionsManager>()->AddGameAction(gameActionReference, true);
}

void MapManager::StartShowMap() {
  loadingPage->OnShowLoadingPageEvent.Add(this, &MapManager::ShowMap);
  loadingPage->Show();
}

void MapManager::ShowMap() {
  loadingPage->OnShowLoadingPageEvent.Remove(this, &MapManager::ShowMap);
  CloseMapButton->SetActive(true);
  Switch(showMapObjectList);
  mapItemsController->ShowMapItems(provinceData);
  loadingPage->Hide();
  AnalyticsManager::instance->Custom("Open_Map");
}

void MapManager::HideMaps() {
  loadingPage->OnShowLoadingPageEvent.Add(this, &MapManager::HideMap);
  loadingPage->Show();
}

void MapManager::HideMap() {
  loadingPage->OnShowLoadingPageEvent.Remove(this, &MapManager::HideMap);
  CloseMapButton->SetActive(false);
  Switch(hideMapObjectList);
  loadingPage->Hide();
  // The flag falls before End lets the queue go on, so a later tap can queue the map again.
  if (std::exchange(mapIsQueued, false)) gameActionReference.End();
}

void MapManager::ChangeCity(int index) {
  // What was played in the city being left is kept before the other becomes active.
  GameDataLoader::current->SaveData();
  const int id = At(cityManager->CityInfos, index)->Id;
  GameDataLoader::SetActiveCityId(id);
  // Only a city beyond the recorded ones is added: with two recorded, index 2 is appended and
  // index 1 is not. The list and the cleared flag are saved together, because a flag left set
  // beside the longer list would make ShowMapItems offer yet another city.
  if (SaveManager::Load(SaveManager::UnLockNewCity, true) && index >= Count(provinceData)) {
    provinceData.push_back({id});
    SaveManager::SaveTogether([this] {
      SaveManager::Save(SaveManager::ProvincesData, provinceData);
      SaveManager::Save(SaveManager::UnLockNewCity, false);
    });
  }
  loadingPage->OnShowLoadingPageEvent.Add(this, &MapManager::LoadGameScene);
  loadingPage->Show();
}

// The loading page is not hidden here: the flag, set before the load, tells the next OnWake to do
// it.
void MapManager::LoadGameScene() {
  loadingPage->OnShowLoadingPageEvent.Remove(this, &MapManager::LoadGameScene);
  *travelling = true;
  Service<engine::Scenes>().Load(kGameScene);
}

}  // namespace pelmora

/*
 * Maps the player's list of cities onto the places of the map, then carries a tap through to a
 * zoom, a dialog and the entry to a city. ClickItem raises activeZoom, which makes further taps do
 * nothing until ZoomOut, EnterCity or OnCloseLockDialog lowers it. Each way out of a dialog must
 * therefore end in one of those three, or the map stops answering.
 */
#include "game/progression/map/map_items_controller.h"

#include <algorithm>

#include "framework/progress/game_data_loader.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/camera_map_manager.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/map/map_info_dialog.h"
#include "game/progression/map/map_lock_dialog.h"
#include "game/progression/map/map_manager.h"

namespace pelmora {

void MapItemsController::OnWake() {
  for (const Ref<MapItemReference>& item : mapItemReferences) {
    item->OnClickMap.Add(this, &MapItemsController::ClickItem);
  }
  mapInfoDialog->Initialize(*this);
  mapLockDialog->mapItemsController = *this;
  mapComingSoonDialog->mapItemsController = *this;
}

void MapItemsController::ShowMapItems(const std::vector<ProvinceData>& provinces) {
  completedAllMaps = false;
  activeNewMap = false;
  cityInListCount = 0;
  cityActiveCount = 0;

  // A copy, because the unlocked city is added below for display only; MapManager::ChangeCity
  // records it when the player enters.
  std::vector<ProvinceData> list = provinces;
  const int active = GameDataLoader::ActiveCityId();
  const auto found = std::ranges::find(list, active, &ProvinceData::id);
  const int index = found == list.end() ? 0 : static_cast<int>(found - list.begin());

  bool isNew = false;
  // With two cities listed out of three and the unlock set, the third is appended, listed becomes
  // 3, and place 2 is the one marked as a first entry.
  if (SaveManager::Load(SaveManager::UnLockNewCity, false) && Count(list) < Count(cityManager->CityInfos)) {
    list.push_back({At(cityManager->CityInfos, Count(list))->Id});
    isNew = true;
  }

  const int listed = Count(list);
  for (int i = 0; i < Count(mapItemReferences); ++i) {
    MapItemReference& item = *mapItemReferences[i];
    // A place without a city keeps its index but stays out of both counts, so it cannot hold back
    // completedAllMaps.
    if (!item.MapInfo) {
      item.Refresh(false, false, false, i, false);
      item.SetState(false);
      continue;
    }
    if (i == index) CurrentMapItemReference = item;
    if (i < listed) ++cityActiveCount;
    const bool firstEnter = isNew && i + 1 == listed;
    item.Refresh(true, i < listed, i == index, i, firstEnter);
    item.SetState(false);
    ++cityInListCount;
    if (firstEnter) activeNewMap = true;
  }

  if (CurrentMapItemReference) cameraMapManager->ShowTarget(CurrentMapItemReference->LookAtTransform->Position());
  if (cityActiveCount >= cityInListCount) completedAllMaps = GameDataLoader::current->GetLastCity().goNewMap;
}

void MapItemsController::ClickItem(MapItemReference& item) {
  if (activeZoom) return;
  mapManager->CloseMapButton->SetActive(false);
  activeZoom = true;
  if (!item.Active) {
    (!completedAllMaps || activeNewMap ? mapLockDialog : mapComingSoonDialog)->Open();
    return;
  }
  SelectedMapItemReference = item;
  for (const Ref<MapItemReference>& each : mapItemReferences) each->SetState(true);
  cameraMapManager->ZoomIn(item.CityTransform->Position());
  mapInfoDialog->Show(item);
}

void MapItemsController::ZoomOut() {
  mapManager->CloseMapButton->SetActive(true);
  // The selection outlives the zoom, so the camera settles on the city last looked at.
  if (SelectedMapItemReference) {
    for (const Ref<MapItemReference>& each : mapItemReferences) each->SetState(false);
  }
  activeZoom = false;
  cameraMapManager->ZoomOut();
  if (SelectedMapItemReference) cameraMapManager->ShowTarget(SelectedMapItemReference->LookAtTransform->Position());
}

void MapItemsController::EnterCity(int index) {
  // The city is already being played, so hiding the map is enough and the scene is not loaded
  // again.
  if (At(cityManager->CityInfos, index)->Id == GameDataLoader::ActiveCityId()) {
    ZoomOut();
    mapManager->HideMaps();
    activeZoom = false;
    return;
  }
  mapManager->ChangeCity(index);
  activeZoom = false;
}

// A locked place never zooms the camera, so only the button and the flag need restoring.
void MapItemsController::OnCloseLockDialog() {
  mapManager->CloseMapButton->SetActive(true);
  activeZoom = false;
}

void MapItemsController::OnClickCloseMap() { mapManager->HideMaps(); }

}  // namespace pelmora

/*
 * Builds the active city from its template and watches its level gate. The city restores its
 * progress as it wakes, and that sets up the player level, so the gate is tested after creation
 * and again at each level-up.
 */
#include "game/progression/cities/city_manager.h"

#include "engine/data/scenes.h"
#include "engine/motion/tween.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/progression/level/player_level_manager.h"

namespace pelmora {
namespace {

constexpr float kSecondsToTurnLight = 1;

}  // namespace

Asset<CityInfo> CityManager::CurrentCityInfo() const {
  return GetCityInfo(GameDataLoader::current->currentMapData->id);
}

Asset<CityInfo> CityManager::GetCityInfo(int id) const {
  for (const Asset<CityInfo>& info : CityInfos) {
    if (info->Id == id) return info;
  }
  return nullptr;
}

void CityManager::OnBound() {
  if (CityInfos.empty()) throw std::invalid_argument("CityInfos needs at least one city");
}

void CityManager::OnWake() {
  Locate<PlayerLevelManager>()->OnLevelUp.Add(this, &CityManager::OnLevelUp);
  const Asset<CityInfo> info = CurrentCityInfo();
  engine::tween::Rotate(*lightTransform, info->LightDirection, kSecondsToTurnLight);
  try {
    info->city.Create();
  } catch (const engine::DataError& error) {
    // Without a city, the gate test and OnCityCreated are skipped.
    return Service<engine::Scenes>().FailLoad(error);
  }
  // Opens the gate for a level reached earlier, which raises no new event.
  OnLevelUp();
  OnCityCreated.Raise();
}

void CityManager::OnLevelUp() {
  if (Locate<PlayerLevelManager>()->GetPlayerLevel() >= CurrentCityInfo()->GoNewMapAfterLevel) {
    GameDataLoader::current->CanGoNewMap();
  }
}

}  // namespace pelmora

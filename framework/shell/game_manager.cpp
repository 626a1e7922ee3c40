#include "framework/shell/game_manager.h"

#include "engine/ui/rect.h"

#include "engine/ui/image.h"
#include "framework/device/rating_dialog.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/cities/city_info.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/player_level_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {

// The engine's frame is always 1/60 s, so there is no frame rate to fix here.
void GameManager::OnWake() {
  moneyImage->SetSprite(Locate<UIManager>()->MoneySprite);
  playerLevelManager = Locate<PlayerLevelManager>();
  gameActionsManager = Locate<GameActionsManager>();
  _cityManager = Locate<CityManager>();

  gameActionReference.OnStartAction = {this, [this] { ratingDialog->OpenDialog(); }};
  ratingDialog->OnCloseDialog.Add(this, [this] {
    if (!std::exchange(ratingIsQueued, false)) return;
    gameActionReference.End();
  });
  if (!SaveManager::Load(SaveManager::PlayerRating, false)) {
    playerLevelManager->OnLevelUp.Add(this, &GameManager::CheckRating);
  }
}

void GameManager::OnFirstRun() {
  CheckGuideButton();
  playerLevelManager->OnLevelUp.Add(this, &GameManager::CheckGuideButton);
  const bool regionBound = ServerManager::LocalIp->iran;
  for (const Ref<Object>& object : enUI) {
    object->SetActive(regionBound);
    // The other edition has none of these: they keep no place in its heads-up columns, which deal out its own
    // buttons as though these were not there.
    if (auto* rect = object->TryGet<engine::Rect>()) rect->SetAbsent(!regionBound);
  }
}

void GameManager::CheckGuideButton() {
  if (!guideUiButton) return;
  const bool inFirstCity = _cityManager->CurrentCityInfo()->Id == map1CityInfo->Id;
  if (playerLevelManager->GetPlayerLevel() <= kLastLevelWithGuide && inFirstCity) return;
  guideUiButton->SetActive(false);
}

void GameManager::CheckRating() {
  if (SaveManager::Load(SaveManager::PlayerRating, false)) return;
  if (playerLevelManager->GetPlayerLevel() < kFirstLevelToAskRating || ratingIsQueued) return;
  ratingIsQueued = true;
  gameActionsManager->AddGameAction(gameActionReference, true);
}

}  // namespace pelmora

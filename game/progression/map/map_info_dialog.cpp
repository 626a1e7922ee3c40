/*
 * Fills the dialog of a tapped city from its place on the map and passes the player's choice back
 * to the controller. Show must run before the enter button is used, since it stores the place
 * whose Index that button hands on. Initialize has to come before either button, as both call the
 * controller.
 */
#include "game/progression/map/map_info_dialog.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/map/map_item_reference.h"
#include "game/progression/map/map_items_controller.h"
#include "game/simulation/items/item_info.h"
#include "online/brand_coins/vantrel_power_data.h"
#include "online/server/server_manager.h"

namespace pelmora {

void MapInfoDialog::Initialize(MapItemsController& controller) { mapItemsController = controller; }

int MapInfoDialog::ExtraScorePercent(int pointsPerCryptoBase, int mapPointsPerCryptoBonus, int index) {
  // The editions without the server never hear a base: no percentage rather than a division by zero.
  if (pointsPerCryptoBase == 0) return 0;
  // Doubles keep large server values from overflowing before Saturate fits the result into an int.
  // The base itself is counted: base 200, bonus 10 and index 3 give 230 * 100 / 200 = 115, and
  // index 0 gives 100.
  const double percent =
      (static_cast<double>(pointsPerCryptoBase) + static_cast<double>(mapPointsPerCryptoBonus) * index) * 100.0 /
      pointsPerCryptoBase;
  return engine::Saturate<int>(std::trunc(percent));
}

void MapInfoDialog::Show(MapItemReference& item) {
  mapItemReference = item;
  cityName->SetText(item.MapInfo->Name);
  firstEnterButtonObject->SetActive(item.FirstEnter);
  // At most one of the three buttons shows, because a first entry overrides the other two.
  enterButtonObject->SetActive(item.Active && !item.Current && !item.FirstEnter);
  selectedButtonObject->SetActive(item.Current && !item.FirstEnter);

  const bool region = ServerManager::LocalIp->iran;
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  extraScoreTextObject->SetActive(region && item.Index > 0);
  extraScoreText->SetArguments(
      ToGroupedFormat(ExtraScorePercent(account.pointsPerCryptoBase, account.mapPointsPerCryptoBonus, item.Index)));
  // What a coin item of this city is worth, as the server reckons it when the coins are exchanged.
  scorePerCryptoTextObject->SetActive(region);
  scorePerCryptoText->SetArguments(
      ToGroupedFormat(YieldPerItem(account.pointsPerCrypto, account.mapPointsPerCryptoBonus, item.Index)));

  cryptoIcon->SetSprite(At(cityManager->CityInfos, item.Index)->itemInfo->Icon);
  dialog->SetActive(true);
}

void MapInfoDialog::OnClickCloseDialog() {
  mapItemsController->ZoomOut();
  dialog->SetActive(false);
}

void MapInfoDialog::OnClickEnterToCity() {
  mapItemsController->EnterCity(mapItemReference->Index);
  dialog->SetActive(false);
}

}  // namespace pelmora

/*
 * Ties a city spot to the limited prizes manager: activation turns on the button that opens the
 * dialog and starts listening to the dialog's state, and a request to open is passed on.
 */
#include "online/limited_prizes/limited_reward_place_controller.h"

#include "framework/registry/service_locator.h"
#include "online/limited_prizes/limited_prizes_manager.h"

namespace pelmora {

void LimitedRewardPlaceController::Activated() {
  limitedPrizesManager = Locate<LimitedPrizesManager>();
  limitedPrizesManager->SetMissionPlaceController();
  limitedPrizesManager->OnDialogState.Add(this, &LimitedRewardPlaceController::OnDialogStateDialog);
}

void LimitedRewardPlaceController::OpenDialog(Callback<> failed) {
  if (!limitedPrizesManager) limitedPrizesManager = Locate<LimitedPrizesManager>();
  limitedPrizesManager->OpenDialog(std::move(failed));
}

}  // namespace pelmora

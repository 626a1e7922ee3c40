/*
 * Links the city's spot to the missions: activation keeps the button shown and passes the dialog's
 * opening and closing on to DialogState.
 */
#include "online/missions/mission_place_controller.h"

#include "framework/registry/service_locator.h"
#include "online/missions/mission_manager.h"

namespace pelmora {

void MissionPlaceController::Activated() {
  missionManager = Locate<MissionManager>();
  missionManager->SetMissionPlaceController();
  missionManager->OnStateMissionDialog.Add(this, &MissionPlaceController::OnStateDialog);
}

void MissionPlaceController::OpenDialog(Callback<> failed) {
  // Finds the manager itself if Activated has not run.
  if (!missionManager) missionManager = Locate<MissionManager>();
  missionManager->OpenDialog(std::move(failed));
}

}  // namespace pelmora

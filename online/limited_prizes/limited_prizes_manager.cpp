/*
 * Reads the list of limited prizes for two ends: a check at the first run that decides on the
 * badges, and an opening that hands the list to the dialog. The two share a number in the device's
 * preferences, the highest prize id of the list last opened. CheckPlayerRegister is the gate that
 * the dialog asks before a purchase or the wallet page.
 */
#include "online/limited_prizes/limited_prizes_manager.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "online/limited_prizes/limited_prizes_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/warning_vantrel_register_dialog.h"
#include "online/server/server_manager.h"
#include "platform/device.h"

namespace pelmora {
namespace {

platform::Preferences& Preferences() { return Service<platform::Device>().preferences; }

int HighestId(const LimitedRewardList& list, int whenEmpty) {
  if (list.rewardsList.empty()) return whenEmpty;
  return std::ranges::max(list.rewardsList, {}, &LimitedReward::id).id;
}

}  // namespace

void LimitedPrizesManager::OnWake() { ShowBadges(false); }

void LimitedPrizesManager::OnFirstRun() {
  // Past this return nothing is set up, so OpenDialog cannot count on serverManager and looks it
  // up itself.
  if (!ServerManager::LocalIp->iran) return;
  serverManager = Locate<ServerManager>();
  serverManager->GetLimitedRewardsList({this, &LimitedPrizesManager::OnCheckNewLimitedRewards}, {}, true);
  openLimitedRewardDialogButton->SetActive(SaveManager::Load(SaveManager::LimitedRewardActivated, false));
  limitedPrizesDialog->OnClose.Add(this, &LimitedPrizesManager::OnCloseDialog);
}

void LimitedPrizesManager::ShowBadges(bool shown) {
  for (const Ref<Object>& badge : readyObjects) badge->SetActive(shown);
}

void LimitedPrizesManager::OnCheckNewLimitedRewards(const LimitedRewardList& list) {
  // With 7 stored, a list that reaches 9 shows the badges and one that ends at 7 does not. With
  // nothing stored, an empty list compares -1 with -1 and shows none.
  if (Preferences().GetInt(CheckNewLimitedRewardKey, -1) < HighestId(list, -1)) ShowBadges(true);
}

void LimitedPrizesManager::OpenDialog(Callback<> failedAction) {
  if (!serverManager) serverManager = Locate<ServerManager>();
  serverManager->GetLimitedRewardsList({this, &LimitedPrizesManager::OnSuccessOpenDialog}, failedAction, false);
}

void LimitedPrizesManager::OnSuccessOpenDialog(const LimitedRewardList& list) {
  OnDialogState.Raise(true);
  ShowBadges(false);
  limitedPrizesDialog->Open(list);
  Preferences().SetInt(CheckNewLimitedRewardKey, HighestId(list, 0));
}

void LimitedPrizesManager::SetMissionPlaceController() {
  openLimitedRewardDialogButton->SetActive(true);
  SaveManager::Save(SaveManager::LimitedRewardActivated, true);
}

bool LimitedPrizesManager::CheckPlayerRegister() {
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  if (account.vtRegistered > 0 && account.authDone > 0) return true;
  // The phone comes first: when both values are missing only its dialog opens, and the warning
  // dialog is left for a player with authDone above 0 but no vtRegistered.
  if (account.authDone <= 0) {
    phoneRegisterDialog->OpenDialog();
  } else {
    warningVantrelRegisterDialog->OpenDialog();
  }
  limitedPrizesDialog->OnClickCloseDialog();
  return false;
}

}  // namespace pelmora

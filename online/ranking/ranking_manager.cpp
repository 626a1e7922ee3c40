/*
 * Runs the leaderboards panel: its tabs, the board behind each, and a button that is shown only
 * until the account is complete. Opening a tab closes every board, marks the chosen tab and lets
 * that board's dialog ask for its data. The button listens to the server's load event and stops
 * listening once the account is complete.
 */
#include "online/ranking/ranking_manager.h"

#include "framework/device/keslin_android_helper.h"
#include "framework/registry/service_locator.h"
#include "framework/toasts/toast_manager.h"
#include "online/ranking/ranking_dialog.h"
#include "online/server/network_connection_system.h"
#include "online/server/server_manager.h"

namespace pelmora {

bool RankingManager::AccountComplete() {
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  return account.authDone == 1 && account.age > 0;
}

void RankingManager::OnWake() {
  serverManager = Locate<ServerManager>();
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  if (account.authDone != 0 && account.age != 0) {
    rankingButtonObject->SetActive(false);
    // Leaves before subscribing: the button is already hidden, and there is no change to wait for.
    return;
  }
  rankingButtonObject->SetActive(true);
  serverManager->OnPlayerDataLoaded.Add(this, &RankingManager::OnChangeData);
}

// May run when OnChangeData has already taken the handler off, or when OnWake never added it.
void RankingManager::OnDestroy() {
  if (serverManager) serverManager->OnPlayerDataLoaded.Remove(this, &RankingManager::OnChangeData);
}

void RankingManager::OnChangeData() {
  if (!AccountComplete()) return;
  rankingButtonObject->SetActive(false);
  // The button's work is done, so later loads need not call back.
  serverManager->OnPlayerDataLoaded.Remove(this, &RankingManager::OnChangeData);
}

void RankingManager::OnClickOpenRanking(int type) {
  if (!KeslinAndroidHelper::instance->IsPlayerOnline()) {
    ToastManager::instance->PlayToast(ToastTextType::NoInternet, "");
    return CloseRanking();
  }
  NetworkConnectionSystem::CanceledConnectToApi();
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  // Active while the account is incomplete, that is while authDone or age is 0.
  alreadyLogin->SetActive(account.authDone == 0 || account.age == 0);
  for (int tab = 0; tab < Count(rankingReferencesArray); ++tab) {
    const RankingReferences& references = rankingReferencesArray[tab];
    references.rankingDialog->CloseDialog();
    references.falseButton->SetActive(tab != type);
    references.trueButton->SetActive(tab == type);
  }
  rankingDialogObject->SetActive(true);
  // The type is both the index of the tab and the board asked for, so the array must hold the
  // all-time board at 0 and the season's at 1. A type outside the array opens the panel with no
  // board.
  if (type >= 0 && type < Count(rankingReferencesArray)) rankingReferencesArray[type].rankingDialog->OpenDialog(type);
}

void RankingManager::CloseRanking() {
  NetworkConnectionSystem::CanceledConnectToApi();
  for (const RankingReferences& references : rankingReferencesArray) {
    references.rankingDialog->CloseDialog();
    references.falseButton->SetActive(true);
    references.trueButton->SetActive(false);
  }
  rankingDialogObject->SetActive(false);
}

}  // namespace pelmora

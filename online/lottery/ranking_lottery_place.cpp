/*
 * Opens the lottery dialog, reached through the ranking manager, from a city spot and listens for
 * its closing once activated.
 */
#include "online/lottery/ranking_lottery_place.h"

#include "framework/registry/service_locator.h"
#include "online/lottery/ranking_lottery_dialog.h"
#include "online/ranking/ranking_manager.h"

namespace pelmora {

void RankingLotteryPlace::Activated() {
  rankingManager = Locate<RankingManager>();
  rankingManager->LotteryDialog().OnCloseDialog.Add(this, &RankingLotteryPlace::OnStateDialog);
}

void RankingLotteryPlace::OpenDialog(Callback<> failed) {
  if (!rankingManager) rankingManager = TryLocate<RankingManager>();
  // With no ranking manager to be found, the caller learns of it through failed.
  if (!rankingManager) return failed();
  rankingManager->LotteryDialog().OpenDialog();
}

}  // namespace pelmora

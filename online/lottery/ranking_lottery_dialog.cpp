/*
 * Opens and closes the lottery dialog and switches between its tabs. Each selection goes through
 * all the tabs, turning on those with the chosen id and the others off, and OpenDialog selects the
 * default tab before it shows the dialog.
 */
#include "online/lottery/ranking_lottery_dialog.h"

#include "engine/ui/rect.h"
#include "framework/device/analytics_manager.h"
#include "framework/registry/service_locator.h"
#include "online/lottery/winners_page_controller.h"
#include "online/ranking/ranking_dialog.h"
#include "online/ranking/ranking_manager.h"

namespace pelmora {
namespace {

constexpr float kOnHeight = 60;   ///< Of a selected tab's button, in pixels.
constexpr float kOffHeight = 48;  ///< Of the others.
constexpr float kTabSeconds = 1;

void TweenHeight(RankingLotteryDialog::TabReference& tab, float height) {
  // The running tween is stopped first, so that quick tab changes do not leave two of them pulling
  // at one height. The new one keeps the width.
  tab.tween.Kill();
  const Vec2 size = tab.transform->SizeDelta();
  tab.tween = tab.transform->ResizeTo({size.x, height}, kTabSeconds);
}

}  // namespace

void RankingLotteryDialog::TabReference::On() {
  TweenHeight(*this, kOnHeight);
  off->SetActive(false);
  panel->SetActive(true);
}

void RankingLotteryDialog::TabReference::Off() {
  TweenHeight(*this, kOffHeight);
  off->SetActive(true);
  panel->SetActive(false);
}

void RankingLotteryDialog::OpenDialog() {
  OnClickChangeTab(defaultTabId);
  dialog->SetActive(true);
  AnalyticsManager::instance->Custom("Open_Lottery");
}

void RankingLotteryDialog::OnClickChangeTab(int id) {
  for (TabReference& tab : tabReferences) {
    if (tab.id == id) {
      tab.On();
    } else {
      tab.Off();
    }
  }
  // Runs on each selection of the tab; Initialize returns at once when the list is shown or being
  // read.
  if (id == WinnersTab) winnersPageController->Initialize();
}

void RankingLotteryDialog::OnClickCloseDialog() {
  OnCloseDialog.Raise();
  dialog->SetActive(false);
}

void RankingLotteryDialog::OnClickOpenMonthlyRanking() {
  Locate<RankingManager>()->OnClickOpenRanking(RankingDialog::SeasonBoard);
  OnClickCloseDialog();
}

}  // namespace pelmora

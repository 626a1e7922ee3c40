/*
 * Stands between the missions dialog and the server. At the first run it fetches the list only to
 * set the badge; OpenDialog fetches it again, stores the newest id as seen and hands the list to
 * MissionDialog. Rows then report and claim through it, and ClaimMissionReward carries out the
 * reward on the device. Listeners of OnStateMissionDialog hear true when a list has come and false
 * when the dialog closes.
 */
#include "online/missions/mission_manager.h"

#include <algorithm>

#include "framework/device/analytics_manager.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/device/rating_dialog.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "online/missions/mission_dialog.h"
#include "online/server/server_manager.h"
#include "platform/device.h"

namespace pelmora {
namespace {

// The same numbers are written in mission_item_reference.cpp, where they choose the reward view,
// so a change must be made in both.
enum PrizeType { kMoney = 1, kBrandCoins = 2, kGems = 3 };

platform::Preferences& Preferences() { return Service<platform::Device>().preferences; }

}  // namespace

void MissionManager::OnWake() {
  ShowBadges(false);
  Locate<NotEnoughItem_Dialog>()->SetMissionsOpener({this, &MissionManager::OnClickOpenDialog});
}

void MissionManager::OnFirstRun() {
  // Without this flag the startup list, the saved button state and the close event are all
  // skipped.
  if (!ServerManager::LocalIp->iran) return;
  serverManager = Locate<ServerManager>();
  // Nothing is saved here, as the player has not seen the list yet, so the badge stays until the
  // dialog opens.
  const auto listed = [this](const MissionsList& list) { CheckNotification(list.missionsList, false); };
  serverManager->MissionsList({this, listed}, {}, {}, true);
  openMissionDialogButton->SetActive(SaveManager::Load(SaveManager::MissionsActivated, false));
  missionDialog->OnCloseDialog.Add(this, &MissionManager::OnCloseMissionDialog);
}

void MissionManager::ShowBadges(bool shown) {
  for (const Ref<Object>& badge : missionRewardReadyObjects) badge->SetActive(shown);
}

void MissionManager::CheckNotification(const std::vector<MissionsDetail>& missions, bool save) {
  // With 12 stored and ids 9, 14 and 11 listed, the newest is 14 and the badge shows; saving
  // stores 14 and it goes. An empty list gives -1, which is below the default of 0, so no badge
  // appears.
  const int newest = missions.empty() ? -1 : std::ranges::max(missions, {}, &MissionsDetail::id).id;
  // The list that the player now sees is stored first, so that the badge goes as the dialog opens.
  if (save) Preferences().SetInt(CheckNewMissionKey, newest);
  ShowBadges(Preferences().GetInt(CheckNewMissionKey, 0) < newest);
}

void MissionManager::SetMissionPlaceController() {
  openMissionDialogButton->SetActive(true);
  // Saved so that OnFirstRun shows the button again in later sessions.
  SaveManager::Save(SaveManager::MissionsActivated, true);
}

void MissionManager::OpenDialog(Callback<> failedAction) {
  if (!KeslinAndroidHelper::instance->IsPlayerOnline()) {
    ToastManager::instance->PlayToast(ToastTextType::NoInternet, "");
    // The caller hears of the failure here too, and OnStateMissionDialog is not raised.
    if (failedAction) failedAction();
    return;
  }
  // OnFirstRun may have returned before finding the server manager.
  if (!serverManager) serverManager = Locate<ServerManager>();
  // Drops the server's error code, since failedAction takes no argument.
  const auto refused = [failedAction](int) {
    if (failedAction) failedAction();
  };
  serverManager->MissionsList({this, &MissionManager::OnsuccessGetMissions}, {this, refused}, failedAction, false);
}

void MissionManager::OnsuccessGetMissions(const MissionsList& list) {
  OnStateMissionDialog.Raise(true);
  missionsList = list;
  CheckNotification(list.missionsList, true);
  missionDialog->OpenDialog(list, *this);
}

// Needs serverManager, which OnFirstRun or OpenDialog has set by the time a row can call this. A
// mission without a code passes an empty validCode.
void MissionManager::GoChallenge(const MissionsDetail& detail, const std::string& validCode,
                                 Callback<const MissionStatus&> onSuccess, Callback<int> onError) {
  serverManager->PlayerMissionFinished(detail, validCode, onSuccess, onError, {});
}

void MissionManager::ClaimChallenge(const MissionsDetail& detail, Callback<const MissionStatus&> onSuccess,
                                    Callback<int> onError) {
  serverManager->PlayerClaimMissionReward(detail, onSuccess, onError, {});
}

void MissionManager::ClaimMissionReward(const MissionsDetail& detail) {
  auto& particles = *Locate<PropertyItemParticleAnimationManager>();
  if (detail.prizeType == kMoney) {
    particles.PlayParticleAnimation(PropertyItemType::Money, detail.prizeAmount, kZero);
    PropertiesManager& wallet = *Locate<PropertiesManager>();
    wallet.AddProperty(PropertyType::Money, detail.prizeAmount);
    // The server has marked the reward paid: money that a crash lost now would be lost for good.
    wallet.SaveData();
  } else if (detail.prizeType == kBrandCoins || detail.prizeType == kGems) {
    // Coins and gems get the animation and an analytics entry here; only money is added to the
    // wallet.
    const bool coins = detail.prizeType == kBrandCoins;
    particles.PlayParticleAnimation(coins ? PropertyItemType::VantrelCoin : PropertyItemType::Gem, detail.prizeAmount,
                                    kZero);
    AnalyticsManager::instance->ResourcesStatus(true, coins ? ResourceCurrency::VantrelCoin : ResourceCurrency::Gem,
                                                detail.prizeAmount, ResourceType::Mission,
                                                fmt::format("Id_{}", detail.id));
  }
  // Reported for every prize type, even one that matches no branch above.
  AnalyticsManager::instance->Custom(fmt::format("Complete_Mission_Id_{}", detail.id));
}

void MissionManager::OpenUrl(const std::string& url) { KeslinAndroidHelper::instance->OpenWebPage(url); }

void MissionManager::OpenRatingDialog() { ratingDialogObject->OpenDialog(); }

}  // namespace pelmora

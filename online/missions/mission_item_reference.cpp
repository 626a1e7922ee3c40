/*
 * Drives one mission row from going to the target, through the report, to the claimed reward. Init
 * copies the mission's detail and sets the panels from it; later answers from the server change
 * both the copy and the panels, which must stay in step. Requests go through MissionManager, and
 * panels shared by all rows through MissionDialog. OnClaimReward tells the dialog that this row is
 * finished, so that rows waiting for it can unlock.
 */
#include "online/missions/mission_item_reference.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pop.h"
#include "engine/ui/text_input.h"
#include "framework/prices/number_text.h"
#include "framework/saves/save_manager.h"
#include "framework/toasts/toast_manager.h"
#include "online/missions/mission_dialog.h"
#include "online/missions/mission_manager.h"
#include "online/player_codes/player_id_encoder.h"
#include "online/server/server_manager.h"
#include "platform/device.h"

namespace pelmora {
namespace {

// This is compared with the mission's id, while kWalletSignUp below is compared with its
// missionType.
constexpr int kRatingMission = 1;
constexpr int kWalletSignUp = 1;  ///< The mission type of signing up on the Vantrel wallet.
// In seconds: a wait of 60 is counted down on the label, one of 61 stays as a fixed text.
constexpr int64_t kLongestCountdown = 60;
constexpr std::string_view kPlayerCodePrefix = "insta_msn_";

enum PrizeType { kMoney = 1, kBrandCoins = 2, kGems = 3 };

// An accepted report sets 1 and a claim sets 2, so both mean that the way to the target is behind
// the player.
bool IsReported(const MissionsDetail& detail) { return detail.checkState == 1 || detail.checkState == 2; }

void Toast(std::string_view text) { ToastManager::instance->PlayToast(text); }

}  // namespace

void MissionItemReference::Init(const MissionsDetail& detail, MissionManager& manager, MissionDialog& dialog) {
  missionManager = manager;
  missionDialog = dialog;
  _detail = detail;
  initialized = true;
  SetDescription();
  if (copyText) {
    if (_detail.ShowPlayerCode == 1) {
      const int userId = SaveManager::Load(SaveManager::USER_ID, SaveManager::Default_User_Id);
      // Written into _detail and not just the label, because CopyReferralCode copies from there.
      _detail.textToCopy = std::string(kPlayerCodePrefix) + PlayerIdEncoder::Encode(userId);
    }
    copyText->SetText(_detail.textToCopy);
  }
  titleText->SetText(_detail.title);
  descriptionText->SetText(_detail.description);
  actionBtnText->SetText(_detail.actionBtnText);
  claimRemainingTimeText->SetText(TimeToString(_detail.claimTimeRemaining));
  // Must come before the countdown, which starts only if this has made readyDialog active.
  UpdateDialog();

  countdown.Stop();
  if (readyDialog->IsActive() && _detail.claimTimeRemaining >= 1 && _detail.claimTimeRemaining <= kLongestCountdown) {
    countdown = Start(ClaimCountdown(_detail.claimTimeRemaining));
  }
  if (!_detail.icon.empty()) picture.Load(*this, _detail.icon, icon, iconObject, {});
  ShowRewards();
}

void MissionItemReference::ShowRewards() {
  rewardReferencesMoney.rewardObject->SetActive(false);
  rewardReferencesVantrel.rewardObject->SetActive(false);
  rewardReferencesGem.rewardObject->SetActive(false);
  const RewardReference* shown = _detail.prizeType == kMoney        ? &rewardReferencesMoney
                                 : _detail.prizeType == kBrandCoins ? &rewardReferencesVantrel
                                 : _detail.prizeType == kGems       ? &rewardReferencesGem
                                                                    : nullptr;
  // A prize type outside the three leaves all reward views hidden.
  if (!shown) return;
  shown->rewardObject->SetActive(true);
  shown->rewardText->SetText(ToGroupedFormat(_detail.prizeAmount));
}

void MissionItemReference::UpdateDialog() {
  remainingTime->SetActive(_detail.remainingTime > 0);
  enterCodeDialog->SetActive(false);
  expiredDialog->SetActive(_detail.isExpired);
  // Either reported state shows the claim panel until isClaimed is set; the claimed panel further
  // down needs state 2 as well.
  readyDialog->SetActive(IsReported(_detail) && !_detail.isClaimed);
  claimRemainingTime->SetActive(_detail.claimTimeRemaining > 0 && IsReported(_detail));
  alreadyClaimDialog->SetActive(_detail.checkState == 2 && _detail.isClaimed);
  // Only a mission still to be done offers the way to it.
  const bool open = !IsReported(_detail) && !_detail.isExpired;
  goButton->SetActive(open);
  doneButton->SetActive(false);
  FitButtons();
}

// Started with 2, it writes 2, 1 and 0 a second apart and hides the time right after the 0. The
// claim panel is not touched, so the reward can still be claimed.
Routine MissionItemReference::ClaimCountdown(int64_t seconds) {
  for (int64_t left = seconds;; --left) {
    if (left < 0) {
      claimRemainingTime->SetActive(false);
      co_return;
    }
    co_await Seconds(1);
    claimRemainingTimeText->SetText(TimeToString(left));
  }
}

// Answers from the panels and not from _detail, so whoever changes the state must set the panels
// before others ask.
bool MissionItemReference::IsFinished() const { return alreadyClaimDialog->IsActive() || expiredDialog->IsActive(); }

bool MissionItemReference::IsLocked() const { return lockObject->IsActive(); }

void MissionItemReference::CheckIsLock(std::vector<Ref<MissionItemReference>> prerequisites) {
  missionItemReferences = std::move(prerequisites);
  lockObject->SetActive(false);
  // A finished row is never locked, whatever its prerequisites say. An expired prerequisite counts
  // as finished too and does not hold this row back.
  if (IsFinished()) return;
  for (const Ref<MissionItemReference>& row : missionItemReferences) {
    if (row && !row->IsFinished()) lockObject->SetActive(true);
  }
  // A locked mission cannot be begun; once open, it offers its way again.
  const bool canBegin = !IsReported(_detail) && !_detail.isExpired && !doneButton->IsActive();
  // After a claim elsewhere this runs again for rows already gone to; the test of doneButton keeps
  // the go button from coming back beside it.
  goButton->SetActive(canBegin && !lockObject->IsActive());
  FitButtons();
}

void MissionItemReference::OnEnable() {
  // Enabling can happen before Init has filled _detail, and then there is nothing to set.
  if (initialized) SetDescription();
}

void MissionItemReference::SetDescription() {
  if (_detail.description.empty()) {
    openIcon->SetActive(false);
    textDescription->SetActive(false);
    return;
  }
  // Marked open and then toggled, so the description ends up closed through the same code as a
  // touch.
  _isDescriptionOpen = true;
  OnClickOpenDescription();
}

void MissionItemReference::OnClickOpenDescription() {
  if (_detail.description.empty()) return;
  openIcon->SetActive(_isDescriptionOpen);
  textDescription->SetActive(!_isDescriptionOpen);
  _isDescriptionOpen = !_isDescriptionOpen;
  if (missionDialog) missionDialog->OnRefreshSize();
}

void MissionItemReference::OnClickGoChallenge() {
  if (checkPlayerRegister && ServerManager::PlayerServerData->authDone == 0) {
    missionDialog->OpenWarningGameRegister();
    return;
  }
  if (_detail.missionType == kWalletSignUp) {
    missionDialog->OpenVantrelDialog(*this);  // The sign-up panel opens the link and then marks the mission gone to.
    return;
  }
  if (_detail.id != kRatingMission) {
    missionManager->OpenUrl(_detail.actionLink);
  } else if (_detail.checkState == 0) {
    missionManager->OpenRatingDialog();
  }
  // With a code to enter, the go button stays, so the player can visit the target again before
  // typing it.
  if (!_detail.hasCodeValidation) {
    DoneMission();
  } else {
    enterCodeDialog->SetActive(true);
  }
}

void MissionItemReference::DoneMission() {
  goButton->SetActive(false);
  doneButton->SetActive(true);
  FitButtons();
}

// Reads the present state of every button in the line, so it has to follow the last SetActive of a
// change.
void MissionItemReference::FitButtons() {
  Object* line = goButton->Parent();
  if (!line) return;
  bool any = false;
  for (const Object* button : line->Children()) any = any || button->IsActive();
  line->SetActive(any);
}

// Opens no page: it reports the mission with an empty code, and the answer arrives in one of the
// two callbacks.
void MissionItemReference::OpenUrl() {
  missionManager->GoChallenge(_detail, "", {this, &MissionItemReference::OnSuccessCheckChallenge},
                              {this, &MissionItemReference::OnErrorGoChallenge});
}

void MissionItemReference::OnClickSendCode() {
  const std::string code = codeInputField->Text();
  // The field is emptied before the answer comes, so a refused code has to be typed again.
  codeInputField->SetTextSilently("");
  missionManager->GoChallenge(_detail, code, {this, &MissionItemReference::OnSuccessCheckChallenge},
                              {this, &MissionItemReference::OnErrorGoChallenge});
}

void MissionItemReference::OnSuccessCheckChallenge(const MissionStatus& status) {
  // All marks go off first, so each branch below turns on only what it needs.
  for (const Ref<Object>& mark :
       {enterCodeDialog, expiredDialog, readyDialog, alreadyClaimDialog, remainingTime, claimRemainingTime}) {
    mark->SetActive(false);
  }
  doneButton->SetActive(false);
  goButton->SetActive(false);
  if (_detail.hasCodeValidation) {
    // An accepted code pays at once, and may be what another mission waits for.
    ClaimReward();
    ShowClaimed();
    // Has to follow ShowClaimed: the dialog rechecks the locks on this event, and they ask this
    // row whether it is finished.
    OnClaimReward.Raise();
    return;
  }
  // Makes IsReported true, so a later CheckIsLock does not offer the go button again.
  _detail.checkState = 1;
  readyDialog->SetActive(true);
  claimRemainingTimeText->SetText(TimeToString(status.timeToCheck));
  claimRemainingTime->SetActive(status.timeToCheck > 0);
  FitButtons();
}

// The codes differ from those in OnErrorClaimReward: 6 means expired here but already collected
// there, so the two tables cannot be merged.
void MissionItemReference::OnErrorGoChallenge(int code) {
  switch (code) {
    case 6: return Toast("زمان ماموریت منقضی شده");
    case 7: return Toast("کد صحیح نیست");
    case 9: return Toast("قبلا جایزه رو گرفتید");
    default: return Toast("خطا در اتصال");
  }
}

void MissionItemReference::OnClickClaimReward() {
  missionManager->ClaimChallenge(_detail, {this, &MissionItemReference::OnSuccessCheckClaimChallenge},
                                 {this, &MissionItemReference::OnErrorClaimReward});
}

// The reward is paid out only here or after an accepted code, in both cases once the server has
// agreed.
void MissionItemReference::OnSuccessCheckClaimChallenge(const MissionStatus&) {
  ClaimReward();
  ShowClaimed();
  OnClaimReward.Raise();
}

void MissionItemReference::ShowClaimed() {
  _detail.checkState = 2;
  _detail.isClaimed = true;
  // A countdown left running would go on writing to the label of a claimed row.
  countdown.Stop();
  enterCodeDialog->SetActive(false);
  expiredDialog->SetActive(false);
  readyDialog->SetActive(false);
  alreadyClaimDialog->SetActive(true);
  remainingTime->SetActive(false);
  claimRemainingTime->SetActive(false);
  lockObject->SetActive(false);
  FitButtons();
}

// A refusal only shows a message; the panels stay, so the claim can be tried again.
void MissionItemReference::OnErrorClaimReward(int code) {
  switch (code) {
    case 6: return Toast("قبلا جایزه رو دریافت کردید!");
    case 7:
    case 8: return Toast("نتیجه مشخص نشده، باید صبر کنی هنوز!");
    case 9:
    case 10: return Toast("هنوز ماموریت رو انجام ندادی");
    default: return Toast("خطا در اتصال");
  }
}

void MissionItemReference::ClaimReward() { missionManager->ClaimMissionReward(_detail); }

void MissionItemReference::OnClickLock() { missionDialog->OpenMissionIdDialog(*this); }

void MissionItemReference::CopyReferralCode() {
  Service<platform::Device>().handset.CopyToClipboard(_detail.textToCopy);
  Toast("کپی شد");
}

void MissionItemReference::OpenVantrelDialog() { missionDialog->OpenVantrelDialog(*this); }

void MissionItemReference::CallNotif() {
  if (_animator) _animator->Play();
}

}  // namespace pelmora

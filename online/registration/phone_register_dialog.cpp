/*
 * Leads the player through registering a phone number in up to three steps, of which ShowStep
 * shows one at a time: the number with age and gender, the offer to recover an account, and the
 * code. OnClickCheckPhone sends the number, and its answer moves on to the code or recovery step
 * or lights error marks; OnClickCheckCode sends the code and ends the flow. isRecovery is set with
 * the number and used again by the later requests. A countdown holds back the request for a new
 * code.
 */
#include "online/registration/phone_register_dialog.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "framework/device/analytics_manager.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "framework/shell/splash_screen_manager.h"
#include "framework/toasts/toast_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

// The server's refusals, as the dialog tells them apart.
constexpr int kBadField = 1;
constexpr int kTakenMeanwhile = 5;  ///< The number went to another account while the code was on its way.
constexpr int kCallSupport = 6;
// Means "wait" when a code is asked for, but an expired code when one is checked, in
// OnCodeRefused.
constexpr int kWait = 7;
constexpr int kWaitLonger = 8;
constexpr int kWrongCode = 9;
// Opens the recovery step on the first request, but only lights an error mark when a new code is
// asked for.
constexpr int kNumberInUse = 10;
constexpr int kInvalidNumber = 11;
constexpr int kBadNumber = 12;
constexpr int kLockedOut = 13;
constexpr int kNothingToRecover = 15;

void Toast(std::string_view key) { ToastManager::instance->PlayToast(Service<engine::Localization>().Text(key)); }

// Accepts an empty reference, because some refusals have no mark of their own beyond the general
// one.
void Show(const Ref<Object>& mark) {
  if (mark) mark->SetActive(true);
}

}  // namespace

// The game scene may be loaded without a server (the edition that has no account), so a missing one is an error only
// when the player asks for it.
void PhoneRegisterDialog::OnWake() {
  serverManager = TryLocate<ServerManager>();
  // Each tick of the countdown reaches the labels through ShowTime.
  timeCounterSystem.OnTimeChange.Add(this, &PhoneRegisterDialog::ShowTime);
}

ServerManager& PhoneRegisterDialog::Server() {
  if (!serverManager) serverManager = Locate<ServerManager>();
  return *serverManager;
}

void PhoneRegisterDialog::OpenDialog() {
  // Set silently and followed by "?", so the label does not show the slider's lowest value as if
  // the player had picked it.
  ageSlider->SetValueSilently(ageSlider->min);
  ageText->SetText("?");
  // Brings back the first step, with no countdown and no errors left from an earlier visit.
  OnClickBackFromEnterCodeToEnterPhone();
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  const bool isConfirmed = account.authDone == 1;
  phoneRegistered->SetActive(isConfirmed);
  phoneNotRegistered->SetActive(!isConfirmed);
  inputFieldPhone->SetText(isConfirmed ? account.mobile : "");
  // A confirmed number is shown but cannot be edited.
  inputFieldPhone->interactable = !isConfirmed;
  dialog->SetActive(true);
}

void PhoneRegisterDialog::OnClickBackFromEnterCodeToEnterPhone() {
  ShowStep(phoneStep);
  timeCounterSystem.Stop();
  HideErrors();
}

void PhoneRegisterDialog::OnClickCloseDialog() {
  timeCounterSystem.Stop();
  dialog->SetActive(false);
}

// The cast drops the fraction, so 24.9 shows as 24. CheckAndRequest casts the same way, so the age
// sent is the age shown.
void PhoneRegisterDialog::SetAge(float value) { ageText->SetText(std::to_string(static_cast<int>(value))); }

void PhoneRegisterDialog::ErrorAccountRecovery() { Toast("registration.toast.cannot_recover"); }

void PhoneRegisterDialog::ShowStep(const Ref<Object>& step) {
  for (const Ref<Object>& each : {phoneStep, recoveryStep, codeStep}) each->SetActive(each == step);
}

// Clears the marks of the number and code steps together. A mark that a refusal handler can light
// must be in this list, or it stays lit on the next try.
void PhoneRegisterDialog::HideErrors() {
  for (const Ref<Object>& mark :
       {ageError, phoneError, invalidNumberError, linkedToAnotherAccountError, numberUsedError, callSupportError,
        waitError, serverError, codeError, wrongCodeError, expiredCodeError, codeLinkedToAnotherAccountError,
        codeCallSupportError, codeServerError, codeInvalidNumberError, codeWaitError, codeNumberUsedError}) {
    mark->SetActive(false);
  }
}

// At 0 the timer gives way to the button for a new code; the two are not shown together.
void PhoneRegisterDialog::ShowTime(int64_t seconds) {
  timerText->SetText(TimeToString(seconds));
  timerObject->SetActive(seconds > 0);
  requestNewCodeObject->SetActive(seconds <= 0);
}

// Only the ASCII digits 0 to 9 pass, so Persian digits, spaces and a leading "+" are refused. The
// length is counted in bytes, which equals the digits once all of them are ASCII.
bool PhoneRegisterDialog::IsPhoneNumber(const std::string& text) {
  return text.size() == kPhoneLength && text.starts_with("09") &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// ---- The number

void PhoneRegisterDialog::OnClickCheckPhone(int recovery) {
  HideErrors();
  const std::string& number = inputFieldPhone->Text();
  // The form of the number is tested only here; a request for a new code reads the same field
  // again without this test.
  if (!IsPhoneNumber(number)) {
    phoneError->SetActive(true);
    invalidNumberError->SetActive(true);
    return;
  }
  // Any value other than 1 counts as an ordinary registration. It is stored before the request
  // because CheckAndRequest sends it, and the code step reads it later.
  isRecovery = recovery == 1 ? 1 : 0;
  *PlayerAccountRecovery = isRecovery == 1;
  for (const Ref<engine::Label>& label : phoneNumberText) label->SetText(number);
  CheckAndRequest({this, &PhoneRegisterDialog::OnPhoneAccepted}, {this, &PhoneRegisterDialog::OnPhoneRefused});
}

// Shared by the first request and the request for a new code, which differ only in their
// callbacks. Returns false, with the age error lit and nothing sent, when no gender toggle is on
// or the age is 0.
bool PhoneRegisterDialog::CheckAndRequest(Callback<int64_t> onSuccess, Callback<int> onError) {
  const auto chosen = std::ranges::find_if(
      genderReferences, [](const GenderReference& each) { return each.Toggle && each.Toggle->IsOn(); });
  const bool isGender =
      chosen != genderReferences.end() && (chosen->Type == GenderType::Woman || chosen->Type == GenderType::Man);
  const int age = static_cast<int>(ageSlider->Value());
  if (!isGender || age == 0) {
    phoneError->SetActive(true);
    ageError->SetActive(true);
    return false;
  }
  Server().PlayerPhoneCheck(inputFieldPhone->Text(), static_cast<int>(chosen->Type), age, isRecovery == 1, onSuccess,
                            onError, {});
  return true;
}

void PhoneRegisterDialog::OnPhoneAccepted(int64_t remainingTime) {
  // The account may be confirmed already when the number is accepted; then no code is asked for
  // and the flow ends here.
  if (ServerManager::PlayerServerData->authDone == 1) {
    OnClickCloseDialog();
    Toast("registration.toast.registered");
    return;  // A countdown would run on behind the closed dialog.
  }
  ShowStep(codeStep);
  inputFieldsCode->SetText("");
  // Starts the wait, in seconds given by the server, before a new code may be asked for.
  timeCounterSystem.Timer(remainingTime);
}

void PhoneRegisterDialog::OnPhoneRefused(int code) {
  Ref<Object> detail;
  switch (code) {
    case kBadField:
    case kInvalidNumber:
    case kBadNumber: detail = invalidNumberError; break;
    case kTakenMeanwhile: detail = linkedToAnotherAccountError; break;
    case kCallSupport: detail = callSupportError; break;
    case kWait:
    case kWaitLonger: detail = waitError; break;
    case kLockedOut: detail = serverError; break;
    // Not shown as an error: the player is offered recovery instead, so this returns before the
    // marks are lit.
    case kNumberInUse: ShowStep(recoveryStep); return;
    case kNothingToRecover:
      // The toast is needed because the dialog, with its marks, closes right after it.
      ErrorAccountRecovery();
      OnClickCloseDialog();
      return;
    default: return;
  }
  phoneError->SetActive(true);
  Show(detail);
}

// ---- A new code

void PhoneRegisterDialog::OnClickRequestNewCode() {
  // Age, gender and isRecovery go out again with the number, so a new code belongs to the same
  // kind of request as the first.
  HideErrors();
  CheckAndRequest({this, &PhoneRegisterDialog::OnNewCodeAccepted}, {this, &PhoneRegisterDialog::OnNewCodeRefused});
}

// The code step is already on show, so only the countdown starts over.
void PhoneRegisterDialog::OnNewCodeAccepted(int64_t remainingTime) { timeCounterSystem.Timer(remainingTime); }

// Groups the codes much as OnPhoneRefused does, but lights the marks of the code step, since the
// number step is hidden by now.
void PhoneRegisterDialog::OnNewCodeRefused(int code) {
  Ref<Object> detail;
  switch (code) {
    case kBadField:
    case kInvalidNumber:
    case kBadNumber: detail = codeInvalidNumberError; break;
    case kTakenMeanwhile: detail = codeLinkedToAnotherAccountError; break;
    case kCallSupport: detail = codeCallSupportError; break;
    case kWait:
    case kWaitLonger: detail = codeWaitError; break;
    case kNumberInUse: detail = codeNumberUsedError; break;
    case kLockedOut: detail = codeServerError; break;
    default: return;
  }
  codeError->SetActive(true);
  Show(detail);
}

// ---- The code

void PhoneRegisterDialog::OnClickCheckCode() {
  HideErrors();
  const std::string& code = inputFieldsCode->Text();
  // Counts characters, not bytes: a Persian digit takes two bytes in UTF-8, so a byte count would
  // let a code of half the length through.
  if (engine::DecodeUtf8(code).size() < kLeastCodeLength) {
    codeError->SetActive(true);
    wrongCodeError->SetActive(true);
    return;
  }
  Server().PlayerPhoneRegister(code, isRecovery == 1, {this, &PhoneRegisterDialog::OnCodeAccepted},
                               {this, &PhoneRegisterDialog::OnCodeRefused}, {});
}

void PhoneRegisterDialog::OnCodeAccepted() {
  // A recovered account that the start-up will not take over is refused there, which says so: the player is not first
  // told that it went well.
  const std::optional<PhoneRegisteredResult>& recovered = *ServerManager::RecoveryData;
  // The toast is held back only if all three hold: this is a recovery, its data has come, and the
  // start-up would refuse it.
  const bool refused = isRecovery == 1 && recovered && SplashScreenManager::RecoveryRefusal(*recovered);
  if (!refused) Toast("registration.toast.registered");
  // The flag is saved by IDCodeRegisterDialog once the server accepts a friend's code, so the
  // reward is shown only to players who entered one.
  if (SaveManager::Load(SaveManager::SetReferralCode, false)) {
    Locate<PropertyItemParticleAnimationManager>()->PlayParticleAnimation(PropertyItemType::VantrelCoin,
                                                                          kReferralParticles, kZero, kZero, true);
    // Saturate keeps a reward too large for an int at the int's limit instead of letting it wrap.
    AnalyticsManager::instance->ResourcesStatus(true, ResourceCurrency::VantrelCoin,
                                                Saturate<int>(ServerManager::PlayerServerData->referralReward),
                                                ResourceType::Others, "Enter_Referral_Code");
  }
  OnClickCloseDialog();
}

void PhoneRegisterDialog::OnCodeRefused(int code) {
  Ref<Object> detail;
  switch (code) {
    case kBadField:
    case kWrongCode:
    case kInvalidNumber: detail = wrongCodeError; break;
    case kTakenMeanwhile: detail = codeLinkedToAnotherAccountError; break;
    // Leaves the detail empty, so only the general code error is lit.
    case kCallSupport: break;
    case kWait: detail = expiredCodeError; break;
    // Further tries are pointless while locked out, so the dialog closes and a toast gives the
    // reason.
    case kLockedOut:
      Toast("registration.toast.try_later");
      OnClickCloseDialog();
      return;
    default: return;
  }
  codeError->SetActive(true);
  Show(detail);
}

}  // namespace pelmora

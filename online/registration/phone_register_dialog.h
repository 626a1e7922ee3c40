#pragma once

#include "framework/timing/time_counter_system.h"
#include "online/registration/gender_reference.h"

namespace engine {
class Label;
class Slider;
class TextInput;
}  // namespace engine

namespace pelmora {

class ServerManager;

/// Signs the player's phone number up, or recovers the account that owns it, in three steps: the number with gender
/// and age, the choice to recover, and the code that the server sends by text message.
class PhoneRegisterDialog : public Component {
 public:
  static constexpr size_t kPhoneLength = 11;  ///< "09" and nine digits.
  static constexpr size_t kLeastCodeLength = 4;
  static constexpr int kReferralParticles = 25;

  /// The last number entered was to recover an account. The start-up scene reads it after the recovery's reload.
  static inline PerGame<bool> PlayerAccountRecovery;

  void OpenDialog();
  void OnClickCheckPhone(int recovery);
  void OnClickCheckCode();
  void OnClickRequestNewCode();
  void OnClickBackFromEnterCodeToEnterPhone();
  void OnClickCloseDialog();
  void SetAge(float value);
  /// Tells the player that the account cannot be recovered: also the start-up's, when what came back is unreadable.
  static void ErrorAccountRecovery();

  bool IsOpen() const { return dialog->IsActive(); }

 private:
  void OnWake() override;
  ServerManager& Server();

  /// Steps 4 and 5 of a phone entry: gender and age, then the request. False if they did not pass.
  bool CheckAndRequest(Callback<int64_t> onSuccess, Callback<int> onError);

  void OnPhoneAccepted(int64_t remainingTime);
  void OnPhoneRefused(int code);
  void OnNewCodeAccepted(int64_t remainingTime);
  void OnNewCodeRefused(int code);
  void OnCodeAccepted();
  void OnCodeRefused(int code);

  void ShowStep(const Ref<Object>& step);
  void HideErrors();
  void ShowTime(int64_t seconds);
  static bool IsPhoneNumber(const std::string& text);

  Ref<Object> dialog;
  Ref<Object> phoneStep, recoveryStep, codeStep;

  std::vector<GenderReference> genderReferences;
  Ref<engine::Label> ageText;  ///< "?" until the slider moves.
  Ref<engine::Slider> ageSlider;
  Ref<Object> ageError;

  Ref<Object> phoneRegistered, phoneNotRegistered;  ///< The two variants of the phone step.
  Ref<engine::TextInput> inputFieldPhone;
  Ref<Object> phoneError;
  Ref<Object> invalidNumberError, linkedToAnotherAccountError, numberUsedError, callSupportError, waitError,
      serverError;
  std::vector<Ref<engine::Label>> phoneNumberText;

  Ref<Object> codeError;
  Ref<Object> wrongCodeError, expiredCodeError, codeLinkedToAnotherAccountError, codeCallSupportError, codeServerError;
  // What a new code may be refused for. On the code step, where the player can see them; the phone step's own are
  // hidden then.
  Ref<Object> codeInvalidNumberError, codeWaitError, codeNumberUsedError;
  Ref<engine::Label> timerText;
  Ref<Object> timerObject, requestNewCodeObject;
  Ref<engine::TextInput> inputFieldsCode;

  TimeCounterSystem timeCounterSystem;
  Ref<ServerManager> serverManager;
  int isRecovery = 0;

  BIND_FIELDS(dialog, phoneStep, recoveryStep, codeStep, genderReferences, ageText, ageSlider, ageError,
              phoneRegistered, phoneNotRegistered, inputFieldPhone, phoneError, invalidNumberError,
              linkedToAnotherAccountError, numberUsedError, callSupportError, waitError, serverError, phoneNumberText,
              codeError, wrongCodeError, expiredCodeError, codeLinkedToAnotherAccountError, codeCallSupportError,
              codeServerError, codeInvalidNumberError, codeWaitError, codeNumberUsedError, timerText, timerObject,
              requestNewCodeObject, inputFieldsCode)
  BIND_METHODS(OnClickCheckPhone, OnClickCheckCode, OnClickRequestNewCode, OnClickBackFromEnterCodeToEnterPhone,
               OnClickCloseDialog, SetAge)
};

}  // namespace pelmora

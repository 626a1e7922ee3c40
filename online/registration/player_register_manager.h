#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class IDCodeRegisterDialog;
class PhoneRegisterDialog;

/// Leads a player who has just been registered through the referral code and then the phone sign-up, and opens the
/// phone sign-up from the register button.
class PlayerRegisterManager : public Component {
 public:
  void OpenIDCodeRegister();
  void OnClickOpenPlayerRegister();

 private:
  void OnWake() override;
  void OnCloseIDCode();

  Ref<IDCodeRegisterDialog> idCodeRegisterDialog;
  Ref<PhoneRegisterDialog> phoneRegisterDialog;

  BIND_FIELDS(idCodeRegisterDialog, phoneRegisterDialog)
  BIND_METHODS(OnClickOpenPlayerRegister)
};

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class PhoneRegisterDialog;

/// Tells the player that a feature needs a confirmed phone number, and leads to the phone dialog.
class WarningGameRegisterDialog : public Component {
 public:
  void OpenDialog() { dialog->SetActive(true); }
  void OnClickClose() { dialog->SetActive(false); }
  void OnClickRegister();

  bool IsOpen() const { return dialog->IsActive(); }

 private:
  Ref<Object> dialog;
  Ref<PhoneRegisterDialog> phoneRegisterDialog;

  BIND_FIELDS(dialog, phoneRegisterDialog)
  BIND_METHODS(OnClickClose, OnClickRegister)
};

}  // namespace pelmora

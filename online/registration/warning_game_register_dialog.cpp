/*
 * Swaps the warning for the phone dialog, opening the second before hiding the first.
 */
#include "online/registration/warning_game_register_dialog.h"

#include "online/registration/phone_register_dialog.h"

namespace pelmora {

void WarningGameRegisterDialog::OnClickRegister() {
  phoneRegisterDialog->OpenDialog();
  dialog->SetActive(false);
}

}  // namespace pelmora

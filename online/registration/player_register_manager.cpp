/*
 * Chains the sign-up dialogs: on a first login the code dialog opens, and its close event opens
 * the phone dialog. The button handler goes straight to the phone dialog.
 */
#include "online/registration/player_register_manager.h"

#include "framework/shell/splash_screen_manager.h"

#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {
void PlayerRegisterManager::OnWake() {
  const Ref<SplashScreenManager>& startUp = SplashScreenManager::current;
  if (startUp && startUp->IsFirstLogin()) OpenIDCodeRegister();
}

void PlayerRegisterManager::OpenIDCodeRegister() {
  idCodeRegisterDialog->OpenDialog();
  idCodeRegisterDialog->OnCloseDialog.Add(this, &PlayerRegisterManager::OnCloseIDCode);
}

void PlayerRegisterManager::OnCloseIDCode() {
  // Every opening adds this handler, so it is removed here; otherwise a second opening would run
  // it twice.
  idCodeRegisterDialog->OnCloseDialog.Remove(this, &PlayerRegisterManager::OnCloseIDCode);
  phoneRegisterDialog->OpenDialog();
}

void PlayerRegisterManager::OnClickOpenPlayerRegister() { phoneRegisterDialog->OpenDialog(); }

}  // namespace pelmora

#include "online/registration/player_register_manager.h"

#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

/// Whether this start registered a new player; it reads the flag once.
bool IsFirstLogin() {
  // Stands in for SplashScreenManager::current->IsFirstLogin(), which reads and clears this same flag.
  return std::exchange(*ServerManager::firstLogin, false);
}

}  // namespace

void PlayerRegisterManager::OnWake() {
  if (IsFirstLogin()) OpenIDCodeRegister();
}

void PlayerRegisterManager::OpenIDCodeRegister() {
  idCodeRegisterDialog->OpenDialog();
  idCodeRegisterDialog->OnCloseDialog.Add(this, &PlayerRegisterManager::OnCloseIDCode);
}

void PlayerRegisterManager::OnCloseIDCode() {
  idCodeRegisterDialog->OnCloseDialog.Remove(this, &PlayerRegisterManager::OnCloseIDCode);
  phoneRegisterDialog->OpenDialog();
}

void PlayerRegisterManager::OnClickOpenPlayerRegister() { phoneRegisterDialog->OpenDialog(); }

}  // namespace pelmora

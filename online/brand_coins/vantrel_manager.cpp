/*
 * Works out the registration stage from the account fields and sends the player to the dialog for
 * the next step. The wallet button runs the same check with both flags set, so a click ends in one
 * of the two warnings or in the connect dialog.
 */
#include "online/brand_coins/vantrel_manager.h"

#include "framework/device/analytics_manager.h"
#include "framework/saves/save_manager.h"
#include "online/registration/warning_game_register_dialog.h"
#include "online/registration/warning_vantrel_register_dialog.h"
#include "online/server/server_manager.h"

namespace pelmora {

bool VantrelManager::CheckFullRegister(int& registerState, bool dialog, bool vantrel) {
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  registerState = 0;
  if (account.authDone == 1 && account.age != 0) {
    registerState = 1;
    if (account.vtRegistered == 1) {
      registerState = 2;
      // The saved flag limits the analytics event to the first successful check; later checks find
      // it set and only return true.
      if (!SaveManager::Load(SaveManager::ConnectToWallet, false)) {
        SaveManager::Save(SaveManager::ConnectToWallet, true);
        AnalyticsManager::instance->Custom("Connect_To_Wallet");
      }
      return true;
    }
    if (dialog && vantrel) warningVantrelRegisterDialog->OpenDialog();
    return false;
  }
  if (dialog && vantrel) warningGameRegisterDialog->OpenDialog();
  return false;
}

void VantrelManager::OnClickWallet() {
  int registerState = 0;
  if (CheckFullRegister(registerState, true, true)) warningVantrelRegisterDialog->OpenConnectDialog();
}

}  // namespace pelmora

#include "online/registration/id_code_register_dialog.h"

#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {

// The game scene may be loaded without a server (the edition that has no account), so a missing one is an error only
// when the player asks for it.
void IDCodeRegisterDialog::OnWake() { serverManager = TryLocate<ServerManager>(); }

ServerManager& IDCodeRegisterDialog::Server() {
  if (!serverManager) serverManager = Locate<ServerManager>();
  return *serverManager;
}

void IDCodeRegisterDialog::OpenDialog() {
  errorMark->SetActive(false);
  inputField->SetText("");
  rewardCount->SetText(ToGroupedFormat(ServerManager::PlayerServerData->referralReward));
  dialog->SetActive(true);
}

void IDCodeRegisterDialog::OnClickCheck() {
  errorMark->SetActive(false);
  const std::string& code = inputField->Text();
  if (engine::DecodeUtf8(code).size() < kLeastCodeLength) {
    errorMark->SetActive(true);
    return;
  }
  Server().PlayerReferralCode(code, {this, &IDCodeRegisterDialog::OnAccepted}, {this, &IDCodeRegisterDialog::OnRefused},
                              {});
}

void IDCodeRegisterDialog::OnAccepted() {
  SaveManager::Save(SaveManager::SetReferralCode, true);
  OnClickCloseDialog();
}

void IDCodeRegisterDialog::OnRefused(int) { errorMark->SetActive(true); }

void IDCodeRegisterDialog::OnClickCloseDialog() {
  OnCloseDialog.Raise();
  dialog->SetActive(false);
}

}  // namespace pelmora

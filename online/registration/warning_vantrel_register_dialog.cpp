/*
 * Switches one dialog between three panels around the sign-up at the payment platform. The methods
 * that open it and the server's answer both go through ShowPanel, which also refreshes the phone
 * number labels from the shared account. A check asks the server, and OnChecked turns the answer
 * into a panel or a toast.
 */
#include "online/registration/warning_vantrel_register_dialog.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/toasts/toast_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

// The "response" of the sign-up check.
constexpr int kNoSuchPlayer = 0;
constexpr int kKnownPlayer = 1;

}  // namespace

// The game scene may be loaded without a server (the edition that has no account), so a missing one is an error only
// when the player asks for it.
void WarningVantrelRegisterDialog::OnWake() { serverManager = TryLocate<ServerManager>(); }

// Looks the server up on first use if OnWake found none, and keeps it for later calls.
ServerManager& WarningVantrelRegisterDialog::Server() {
  if (!serverManager) serverManager = Locate<ServerManager>();
  return *serverManager;
}

void WarningVantrelRegisterDialog::OpenDialog() {
  ShowPanel(mainDialog);
  dialog->SetActive(true);
}

void WarningVantrelRegisterDialog::OpenConnectDialog() {
  ShowPanel(toastConnectDialog);
  dialog->SetActive(true);
  AnalyticsManager::instance->Custom("Open_Wallet");
}

// Activates the given panel and hides the other two, so callers need not close the previous one.
void WarningVantrelRegisterDialog::ShowPanel(const Ref<Object>& panel) {
  for (const Ref<Object>& each : {mainDialog, toastCheckDialog, toastConnectDialog}) each->SetActive(each == panel);
  for (const Ref<engine::Label>& label : phoneNumberTexts) label->SetText(ServerManager::PlayerServerData->mobile);
}

void WarningVantrelRegisterDialog::OnClickOpenVantrel() {
  KeslinAndroidHelper::instance->OpenWebPage(ServerManager::PlayerServerData->vtRegisterLink);
  dialog->SetActive(false);
}

void WarningVantrelRegisterDialog::OnClickCheckRegister() {
  Server().CheckSystemMission({this, &WarningVantrelRegisterDialog::OnChecked},
                              {this, &WarningVantrelRegisterDialog::OnClickClose});
}

// A combination not listed here, such as response 2, or response 1 with vtRegistered 2, changes
// nothing on screen.
void WarningVantrelRegisterDialog::OnChecked(const CheckForSystemMission& answer) {
  if (answer.response == kNoSuchPlayer) {
    ShowPanel(toastCheckDialog);
  } else if (answer.response == kKnownPlayer && answer.vtRegistered == 0) {
    ToastManager::instance->PlayToast(Service<engine::Localization>().Text("registration.toast.not_signed_up"));
    OnClickClose();
  } else if (answer.response == kKnownPlayer && answer.vtRegistered == 1) {
    ShowPanel(toastConnectDialog);
    // The saved flag limits this event to the first successful check on a save; later ones only
    // show the panel.
    if (!SaveManager::Load(SaveManager::ConnectToWallet, false)) {
      SaveManager::Save(SaveManager::ConnectToWallet, true);
      AnalyticsManager::instance->Custom("Connect_To_Wallet");
    }
  }
}

}  // namespace pelmora

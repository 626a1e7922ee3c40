#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

class ServerManager;
struct CheckForSystemMission;

/// Asks the player to sign up at the maker's payment platform (Vantrel) with the confirmed number, and checks that
/// they did.
class WarningVantrelRegisterDialog : public Component {
 public:
  void OpenDialog();
  /// Straight to the panel that says that the account is connected.
  void OpenConnectDialog();
  void OnClickClose() { dialog->SetActive(false); }
  void OnClickRegister() { OnClickOpenVantrel(); }
  void OnClickOpenVantrel();
  void OnClickCheckRegister();

  bool IsOpen() const { return dialog->IsActive(); }

 private:
  void OnWake() override;
  ServerManager& Server();

  void ShowPanel(const Ref<Object>& panel);
  void OnChecked(const CheckForSystemMission& answer);

  Ref<Object> dialog;
  Ref<Object> mainDialog, toastCheckDialog, toastConnectDialog;
  std::vector<Ref<engine::Label>> phoneNumberTexts;

  Ref<ServerManager> serverManager;

  BIND_FIELDS(dialog, mainDialog, toastCheckDialog, toastConnectDialog, phoneNumberTexts)
  BIND_METHODS(OnClickClose, OnClickRegister, OnClickOpenVantrel, OnClickCheckRegister)
};

}  // namespace pelmora

/*
 * Keeps the player's agreement in one flag that the tick mirrors, and raises the agreed event only
 * while that flag is set.
 */
#include "online/registration/rules_and_regulations_dialog.h"

#include "framework/device/keslin_android_helper.h"
#include "online/server/network_connection_system.h"

namespace pelmora {

// The flag is not reset, so a reopened dialog shows the tick as it was left.
void RulesAndRegulationsDialog::OpenDialog() {
  errorHint->SetActive(false);
  tickTrue->SetActive(agree);
  dialog->SetActive(true);
}

void RulesAndRegulationsDialog::OnClickCheckBox() {
  agree = !agree;
  tickTrue->SetActive(agree);
  if (agree) errorHint->SetActive(false);
}

void RulesAndRegulationsDialog::OnClickOpenRR() {
  KeslinAndroidHelper::instance->OpenWebPage(NetworkConnectionSystem::Terms_And_Conditions());
}

void RulesAndRegulationsDialog::OnClickAgreeRR() {
  if (!agree) {
    errorHint->SetActive(true);
    return;
  }
  dialog->SetActive(false);
  OnAgreeRR.Raise();
}

}  // namespace pelmora

#include "online/lottery/winners_page_controller.h"

#include "engine/ui/label.h"
#include "framework/registry/service_locator.h"
#include "online/server/network_connection_system.h"
#include "online/server/server_manager.h"

namespace pelmora {

// A read that the rankings cancelled as they opened or closed is never answered, so the page asks whenever it shows
// without its list and no read is on its way.
void WinnersPageController::Initialize() {
  if (winnersObject->IsActive() || isReading) return;
  OnClickConnectToServer();
}

void WinnersPageController::OnClickConnectToServer() {
  if (!serverManager) serverManager = Locate<ServerManager>();
  isReading = true;
  NetworkConnectionSystem::OnCanceledConnection().Remove(this, &WinnersPageController::OnCanceled);
  NetworkConnectionSystem::OnCanceledConnection().Add(this, &WinnersPageController::OnCanceled);
  loading->SetActive(true);
  winnersObject->SetActive(false);
  failedObject->SetActive(false);
  serverManager->GetWinnerLottery({this, &WinnersPageController::OnSuccess}, {this, [this](int) { OnFailed(); }},
                                  {this, &WinnersPageController::OnFailed});
}

void WinnersPageController::OnCanceled() { isReading = false; }

void WinnersPageController::OnSuccess(const std::string& text) {
  isReading = false;
  loading->SetActive(false);
  failedObject->SetActive(false);
  winnersObject->SetActive(true);
  // As the server wrote it, line breaks and all, and never read as a format.
  txtWinners->SetText(text);
}

void WinnersPageController::OnFailed() {
  isReading = false;
  loading->SetActive(false);
  winnersObject->SetActive(false);
  failedObject->SetActive(true);
}

}  // namespace pelmora

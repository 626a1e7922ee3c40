#include "online/lottery/winners_page_controller.h"

#include "engine/ui/label.h"
#include "framework/registry/service_locator.h"
#include "online/server/server_manager.h"

namespace pelmora {

void WinnersPageController::Initialize() {
  if (initialized) return;
  serverManager = Locate<ServerManager>();
  initialized = true;
  OnClickConnectToServer();
}

void WinnersPageController::OnClickConnectToServer() {
  if (!serverManager) serverManager = Locate<ServerManager>();
  loading->SetActive(true);
  winnersObject->SetActive(false);
  failedObject->SetActive(false);
  serverManager->GetWinnerLottery({this, &WinnersPageController::OnSuccess}, {this, [this](int) { OnFailed(); }},
                                  {this, &WinnersPageController::OnFailed});
}

void WinnersPageController::OnSuccess(const std::string& text) {
  loading->SetActive(false);
  failedObject->SetActive(false);
  winnersObject->SetActive(true);
  // As the server wrote it, line breaks and all, and never read as a format.
  txtWinners->SetText(text);
}

void WinnersPageController::OnFailed() {
  loading->SetActive(false);
  winnersObject->SetActive(false);
  failedObject->SetActive(true);
}

}  // namespace pelmora

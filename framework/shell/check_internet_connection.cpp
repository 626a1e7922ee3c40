#include "framework/shell/check_internet_connection.h"

#include "framework/device/keslin_android_helper.h"
#include "framework/registry/service_locator.h"
#include "framework/timing/time_scale_manager.h"

namespace pelmora {

void CheckInternetConnection::OnWake() { timeScaleManager = Locate<TimeScaleManager>(); }

void CheckInternetConnection::CheckInternet() {
  const bool online = KeslinAndroidHelper::instance->IsPlayerOnline();
  dialogObject->SetActive(!online);
  if (std::exchange(isOnline, online) == online) return;
  OnChangeState.Raise();
  if (online) {
    timeScaleManager->TrueTimeScale();
  } else {
    timeScaleManager->FalseTimeScale();
  }
}

}  // namespace pelmora

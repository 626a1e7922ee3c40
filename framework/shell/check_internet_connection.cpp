#include "framework/shell/check_internet_connection.h"

#include "framework/device/keslin_android_helper.h"
#include "framework/registry/service_locator.h"
#include "framework/timing/time_scale_manager.h"

namespace pelmora {

void CheckInternetConnection::OnWake() { timeScaleManager = Locate<TimeScaleManager>(); }

// The scale outlasts the scene: one loaded after the connection dropped on the way here (a city left behind the
// loading overlay) starts with game time stopped, and so with no physics step in which to look. It starts offline,
// behind the dialog, and its retry brings the game back. One loaded while offline with time running looks at its
// first step.
void CheckInternetConnection::OnFirstRun() {
  if (Time().Scale() > 0) return;
  dialogObject->SetActive(true);
  isOnline = false;
  OnChangeState.Raise();
}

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

/*
 * Tracks who staffs a counter. Changes of player, worker or supervisor go through Refresh, which
 * updates the figures first and then raises OnChangeStatus.
 */
#include "game/simulation/workers/work_place.h"

#include "framework/registry/service_locator.h"
#include "game/simulation/workers/worker_manager.h"

namespace pelmora {

// The cast throws if the counter is not a Component, so a wrong setup shows up at binding.
void WorkPlace::OnBound() { counter = dynamic_cast<Component&>(iWrkPlaceInterface->Get<IWorkPlace>()); }

void WorkPlace::OnWake() {
  playerEnterController->OnChangeState.Add(this, [this](bool) { Refresh(); });
  ShowStaff();
}

void WorkPlace::OnFirstRun() {
  // A place that gets its supervisor later stays on the list, but Working then turns workers away.
  if (!SupervisorIsPresent) Locate<WorkerManager>()->AddToWorkPlaceList(*this);
}

IWorkPlace& WorkPlace::WorkPlaceInterface() const { return dynamic_cast<IWorkPlace&>(*counter); }

void WorkPlace::SetWorkerPresence(bool isPresent) {
  WorkerEnter = isPresent;
  Refresh();
}

void WorkPlace::SetSupervisor() {
  SupervisorIsPresent = true;
  Refresh();
}

void WorkPlace::Refresh() {
  ShowStaff();
  OnChangeStatus.Raise();
}

void WorkPlace::ShowStaff() {
  workPlace->SetActive(Working());
  if (worker) worker->SetActive(SupervisorIsPresent);
}

}  // namespace pelmora

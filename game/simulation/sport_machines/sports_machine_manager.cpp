/*
 * Chooses a machine for each customer and passes on the news that one may be free. Takes holds the
 * whole test, and both the query and the sending use it, so the two agree as long as nothing
 * changes in between. OnWake joins two events of each machine, the end of work and a breakdown
 * that has passed, into the manager's single event.
 */
#include "game/simulation/sport_machines/sports_machine_manager.h"

#include <algorithm>

#include "game/events/occurrences/item_occurrence.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/sport_machines/sport_machine.h"

namespace pelmora {
namespace {

bool Takes(const SportMachine& machine, const Customer& customer) {
  if (!machine.IsUsable() || machine.ActiveDifficultCustomer) return false;
  if (machine.itemOccurrence->OccurredButNotPassed) return false;
  return !customer.IsSpecial || machine.AcceptSpecialCustomer();
}

}  // namespace

void SportsMachineManager::OnBound() {
  if (!sportsMachines.empty()) return;
  Self().ForEachBelow([this](Object& object) {
    if (auto* machine = object.TryGet<SportMachine>()) sportsMachines.emplace_back(machine);
  });
}

void SportsMachineManager::OnWake() {
  for (const Ref<SportMachine>& machine : sportsMachines) {
    machine->OnEndWorkEvent.Add(this, &SportsMachineManager::OnEndWork);
    machine->itemOccurrence->OnOccurrencePassed.Add(this, &SportsMachineManager::OnEndWork);
  }
}

bool SportsMachineManager::SportsMachineIsUsable(const Customer& customer) const {
  return std::ranges::any_of(sportsMachines, [&](const auto& machine) { return Takes(*machine, customer); });
}

void SportsMachineManager::SendToSportsMachine(Customer& customer) {
  std::vector<SportMachine*> candidates;
  for (const Ref<SportMachine>& machine : sportsMachines) {
    if (!Takes(*machine, customer)) continue;
    // A group starts only when its last seat is filled, so the first partly filled machine in list
    // order wins at once, ahead of the random pick.
    if (machine->IsMultiPlayer() && !machine->IsEmpty()) return machine->AddCustomer(customer);
    candidates.push_back(machine.Get());
  }
  Random().Pick(candidates)->AddCustomer(customer);
}

}  // namespace pelmora

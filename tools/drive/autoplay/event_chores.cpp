#include "framework/registry/service_locator.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/progression/cities/city_controller.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "game/simulation/sport_machines/sport_machine.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {
namespace {

using namespace pelmora;

// Seconds of standing still: a repair takes 3, and so does a problem.
constexpr float kRepairPatience = 5;
constexpr float kSolvingPatience = 5;

Ref<SportMachinesOccurrence> Breakdown() {
  Ref<SportMachinesOccurrence> found;
  Locate<CityController>()->Self().ForEachBelow([&](Object& object) {
    auto* breakdown = object.TryGet<SportMachinesOccurrence>();
    if (!found && breakdown && breakdown->OccurredButNotPassed && object.IsActiveInScene()) found = *breakdown;
  });
  return found;
}

/// A host whose customer has a problem just now.
IDifficultCustomerController* Troubled() {
  for (const auto& record : Locate<DifficultCustomerManager>()->DifficultCustomerControllers()) {
    IDifficultCustomerController& host = *record.difficultCustomerController;
    if (host.ActiveDifficultCustomer && host.CurrentDifficultCustomer->isDifficultCustomer) return &host;
  }
  return nullptr;
}

}  // namespace

bool Repair(Autoplayer& player) {
  const Ref<SportMachinesOccurrence> breakdown = Breakdown();
  if (!breakdown) return false;
  player.Visit(breakdown->RepairZone().Self(), kRepairPatience, [&] { return !breakdown->OccurredButNotPassed; });
  return true;
}

bool SolveProblem(Autoplayer& player) {
  IDifficultCustomerController* host = Troubled();
  if (!host) return false;
  const Ref<Customer> customer = host->CurrentDifficultCustomer;
  // A sleeper is reached from the pad beside its machine's first seat; a caller from where it stands.
  const auto* machine = dynamic_cast<const SportMachine*>(host);
  const Object& place =
      machine ? machine->itemOccurrence->Self().Get<SportMachinesOccurrence>().RepairZone().Self() : customer->Self();
  player.Visit(place, kSolvingPatience, [&] { return !customer->isDifficultCustomer; });
  return true;
}

}  // namespace drive

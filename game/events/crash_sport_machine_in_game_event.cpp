/*
 * Breaks a random free sport machine each round and ends the round when an occurrence passes. If
 * no machine is free, the round stays open without a timer until some exercise ends, and is then
 * abandoned so that the next check is timed.
 */
#include "game/events/crash_sport_machine_in_game_event.h"

#include "game/events/occurrences/item_occurrence.h"
#include "game/simulation/sport_machines/sport_machine.h"
#include "game/simulation/sport_machines/sports_machine_manager.h"

namespace pelmora {

void CrashSportMachineInGameEvent::Init() {
  for (const Ref<SportsMachineManager>& manager : _sportMachineManagers) {
    for (const Ref<SportMachine>& machine : manager->GetSportMachinesList()) {
      _itemsBreakAndRepairList.emplace_back(machine->itemOccurrence);
      machine->itemOccurrence->OnOccurrencePassed.Add(this, [this] { OccurrencePassed(); });
      machine->OnEndWorkEvent.Add(this, &CrashSportMachineInGameEvent::OnEndExercise);
    }
  }
  gameEventSaveUniqueID = kLocationKey;
}

void CrashSportMachineInGameEvent::SetData() {
  std::vector<int> candidates;
  // Counts the machines that are not free too, because it indexes the list filled by Init. Both
  // loops must therefore walk managers and machines in the same order.
  int at = 0;
  for (const Ref<SportsMachineManager>& manager : _sportMachineManagers) {
    for (const Ref<SportMachine>& machine : manager->GetSportMachinesList()) {
      // Not one that a customer is on or on the way to: a broken machine takes nobody.
      const bool isFree = machine->Self().IsActiveInScene() && !machine->IsSporting() && machine->IsEmpty() &&
                          !machine->ActiveDifficultCustomer && !machine->itemOccurrence->OccurredButNotPassed;
      if (isFree) candidates.push_back(at);
      ++at;
    }
  }
  if (candidates.empty()) {
    busyForEndExercise = true;
    return;
  }
  index = candidates[Random().Range(0, Count(candidates))];
  ItemOccurrence& victim = *_itemsBreakAndRepairList[index];
  victim.Occur();
  SetVictimTransform(*victim.Self().Parent());  // The machine itself.
}

void CrashSportMachineInGameEvent::OnEndExercise() {
  // Exercises also end in ordinary rounds, which must go on. Clearing the flag before abandoning
  // lets only the first end count, so a later one does not restart the timer.
  if (!busyForEndExercise) return;
  busyForEndExercise = false;
  AbandonOccurrence();
}

}  // namespace pelmora

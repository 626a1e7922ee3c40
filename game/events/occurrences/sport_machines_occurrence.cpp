/*
 * Runs a repair bar each frame: it fills while the player stands still in the zone and drains
 * otherwise, and once full it ends a pending breakdown.
 */
#include "game/events/occurrences/sport_machines_occurrence.h"

#include "engine/ui/image.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/player/player.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

void SportMachinesOccurrence::Occur() {
  ItemOccurrence::Occur();
  UpdateRepairWarning();
}

void SportMachinesOccurrence::OccurrencePassed() {
  ItemOccurrence::OccurrencePassed();
  UpdateRepairWarning();
}

void SportMachinesOccurrence::OnFrame() {
  const float progress = progressImage->FillAmount();
  const bool isRepairing = _playerEnterController->PlayerEnter && !Locate<Player>()->IsMoving;
  if (!isRepairing) {
    // Draining ignores repairRate: a full bar loses its fill in one second, against three to gain
    // it at the default rate.
    progressImage->SetFillAmount(progress - Time().Delta());
  } else if (progress < 1) {
    progressImage->SetFillAmount(progress + Share(Time().Delta(), repairRate));
  } else if (OccurredButNotPassed) {
    OccurrencePassed();
  }
}

}  // namespace pelmora

/*
 * Lists the occurrence of each miner once at the start, then breaks a random active one each
 * round. When a listed occurrence passes, the round ends and the base class times the next check.
 */
#include "game/events/crash_miner_in_game_event.h"

#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/simulation/energy/miner.h"
#include "game/simulation/energy/miners_controller.h"

namespace pelmora {

void CrashMinerInGameEvent::Init() {
  for (const Ref<MinersController>& controller : _minersControllers) {
    for (const Ref<Miner>& miner : controller->GetMinersList()) {
      _itemsBreakAndRepairList.emplace_back(miner->itemOccurrence);
      miner->itemOccurrence->OnOccurrencePassed.Add(this, [this] { OccurrencePassed(); });
    }
  }
  InGameEvent::Init();
}

void CrashMinerInGameEvent::SetData() {
  // Holds indices into the full list, not places among the active miners: with only items 0 and 2
  // active, a draw of 1 picks item 2. Activity is read anew each round, so a miner activated later
  // can be chosen.
  std::vector<int> candidates;
  for (int i = 0; i < Count(_itemsBreakAndRepairList); ++i) {
    if (_itemsBreakAndRepairList[i]->Self().IsActiveInScene()) candidates.push_back(i);
  }
  if (candidates.empty()) {
    log::Warning("Couldn't find any active miner in the scene");
    // Nothing is broken, so nothing would ever end this round: the next one comes as after a repair.
    return AbandonOccurrence();
  }
  randomVictimIndex = candidates[Random().Range(0, Count(candidates))];
  ItemOccurrence& victim = *_itemsBreakAndRepairList[randomVictimIndex];
  victim.Occur();
  SetVictimTransform(*victim.Self().Parent());  // The miner itself.
}

}  // namespace pelmora

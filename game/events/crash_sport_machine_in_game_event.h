#pragma once

#include "game/events/in_game_event.h"

namespace pelmora {

class ItemOccurrence;
class SportsMachineManager;

/// Breaks a free machine down from time to time; it is over once the player has repaired it. When every machine is
/// busy, the round is over at the next end of an exercise instead.
class CrashSportMachineInGameEvent : public InGameEvent {
 public:
  /// Its location mark has a key of its own, so that it takes none from the counter that the other events share.
  static constexpr std::string_view kLocationKey = "SportMachineCrashOccurrenceLocShowed";

 protected:
  void Init() override;
  void SetData() override;

 private:
  void OnEndExercise();

  std::vector<Ref<SportsMachineManager>> _sportMachineManagers;
  std::vector<Ref<ItemOccurrence>> _itemsBreakAndRepairList;
  int index = -1;
  bool busyForEndExercise = false;  ///< No machine was free: the round ends when an exercise does.

  BIND_BASE(InGameEvent)
  BIND_FIELDS(_sportMachineManagers)
};

}  // namespace pelmora

#pragma once

#include "game/events/in_game_event.h"

namespace pelmora {

class ItemOccurrence;
class MinersController;

/// Breaks one of the built miners down from time to time; it is over once the player has repaired it.
class CrashMinerInGameEvent : public InGameEvent {
 protected:
  void Init() override;
  void SetData() override;

 private:
  std::vector<Ref<MinersController>> _minersControllers;
  std::vector<Ref<ItemOccurrence>> _itemsBreakAndRepairList;
  int randomVictimIndex = -1;

  BIND_BASE(InGameEvent)
  BIND_FIELDS(_minersControllers)
};

}  // namespace pelmora

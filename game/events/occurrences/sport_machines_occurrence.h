#pragma once

#include "game/events/occurrences/item_occurrence.h"

namespace engine {
class Image;
}

namespace pelmora {

class PlayerEnterController;

/// The breakdown of a machine or a miner, which the player repairs by standing still beside it.
class SportMachinesOccurrence : public ItemOccurrence {
 public:
  void Occur() override;
  void OccurrencePassed() override;

  void UpdateRepairWarning() { repairWarning->SetActive(OccurredButNotPassed); }

  /// Where the player stands to repair it.
  PlayerEnterController& RepairZone() const { return *_playerEnterController; }

 private:
  void OnWake() override { UpdateRepairWarning(); }
  void OnFrame() override;

  Ref<PlayerEnterController> _playerEnterController;
  Ref<Object> repairWarning;
  float repairRate = 3;  ///< Seconds for a whole repair.
  Ref<engine::Image> progressImage;

  BIND_FIELDS(_playerEnterController, repairWarning, repairRate, progressImage)
};

}  // namespace pelmora

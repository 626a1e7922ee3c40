#pragma once

#include "game/simulation/storages/storage.h"

namespace pelmora {

class BuildingPlaceController;

/// A storage with a capacity, which follows the level of its building if it has one.
class LimitedStorage : public Storage {
 public:
  /// Flying items count.
  bool IsFull() const { return TotalItemCount() >= Capacity; }
  bool CanAdd() const override { return !IsFull(); }
  int RoomLeft() const override { return IsFull() ? 0 : Capacity - TotalItemCount(); }

  void SetCapacity(int capacity);

  /// Takes the building's capacity.
  void OnUpgrade();

  int Capacity = 0;

 protected:
  void OnBound() override;
  void OnFirstRun() override;
  void SetUI() override;

 private:
  void FollowBuilding();

  std::vector<Ref<Object>> warnings;  ///< Shown while it is full.
  OptionalRef<BuildingPlaceController> buildingPlaceController;

  BIND_BASE(Storage)
  BIND_FIELDS(warnings, buildingPlaceController, Capacity)
};

}  // namespace pelmora

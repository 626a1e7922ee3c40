#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlace;
class BuildingPlaceController;
class WorkingMachine;

/// One build step of a city.
struct BuildingPlaceInfo {
  int64_t price = 0;
  Ref<BuildingPlace> buildingPlace;
  std::vector<Ref<BuildingPlaceController>> buildingPlaceControllers;  ///< Each gains a level.
  std::vector<Ref<Object>> trueBuildings;                              ///< Switched on; the next spot is among them.
  std::vector<Ref<Object>> falseBuildings;                             ///< Switched off; its own spot is among them.

  bool afterTask = false;  ///< The tour to the next step waits until the machine below has been used once.
  OptionalRef<WorkingMachine> showAfterSportMachineTask;
  std::vector<Ref<Object>> trueGamObjectAfterTask;  ///< Switched on when that wait ends.

  BIND_FIELDS(afterTask, showAfterSportMachineTask, trueGamObjectAfterTask, price, buildingPlace,
              buildingPlaceControllers, trueBuildings, falseBuildings)
};

}  // namespace pelmora

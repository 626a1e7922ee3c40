#pragma once

#include "framework/vocabulary.h"
#include "game/progression/building_skins/per_skin.h"

namespace pelmora {

class DigytalItemStorage;

/// Shows how full a coin storage is, by switching on one of a row of ever larger heaps.
class DigytalItemStorageOccupiedBitcoinsVisual : public Component {
 public:
  void UpdateOccupiedBitcoinsVisual();

 private:
  void OnBound() override;
  void OnFirstRun() override;

  Ref<DigytalItemStorage> digytalItemStorage;
  OptionalRef<BuildingSkinController> buildingSkinController;
  std::vector<Ref<Object>> occupiedBitcoinsParents;  ///< Their children are the levels, the lowest first.

  BIND_FIELDS(digytalItemStorage, buildingSkinController, occupiedBitcoinsParents)
};

}  // namespace pelmora

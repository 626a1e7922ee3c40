#pragma once

#include "game/simulation/storages/limited_storage.h"

namespace pelmora {

class DigytalItemStorageOccupiedBitcoinsVisual;

/// A miner's coins. Each jumps in, slides to the centre and vanishes; a fill visual stands for them all.
class DigytalItemStorage : public LimitedStorage {
 public:
  void SetSkin() override;

  /// The coin never keeps its place in the world.
  void AddItem(ItemReference& item, bool worldPositionStays) override;
  Ref<ItemReference> GetItem() override;

  Object& StorageCenter() const;

 private:
  void OnBound() override;
  void StartAnimationAdd(int index, ItemReference& item, Vec3 position, Callback<> onEnd) override;
  void EndAnimationAdd() override;

  void Vanish(Ref<ItemReference> coin);

  Ref<DigytalItemStorageOccupiedBitcoinsVisual> digytalItemStorageOccupiedBitcoinsVisual;
  std::vector<Ref<Object>> storageCenters;
  std::vector<Ref<ItemReference>> arrivingCoins;

  BIND_BASE(LimitedStorage)
  BIND_FIELDS(digytalItemStorageOccupiedBitcoinsVisual, storageCenters)
};

}  // namespace pelmora

/*
 * Turns a storage's coin count into one visible heap, refreshed on the first run, when a skin is
 * set and when a storage class calls for it.
 */
#include "game/simulation/storages/digytal_item_storage_occupied_bitcoins_visual.h"

#include <algorithm>

#include "game/progression/building_skins/building_skin_controller.h"
#include "game/simulation/storages/digytal_item_storage.h"

namespace pelmora {

void DigytalItemStorageOccupiedBitcoinsVisual::OnBound() {
  CheckPerSkin("occupiedBitcoinsParents", occupiedBitcoinsParents.size(), buildingSkinController);
}

void DigytalItemStorageOccupiedBitcoinsVisual::OnFirstRun() {
  if (buildingSkinController) buildingSkinController->OnSetSkin.Add(this, [this] { UpdateOccupiedBitcoinsVisual(); });
  UpdateOccupiedBitcoinsVisual();
}

void DigytalItemStorageOccupiedBitcoinsVisual::UpdateOccupiedBitcoinsVisual() {
  const Object& levels = *ForSkin(occupiedBitcoinsParents, buildingSkinController);
  const int levelCount = levels.ChildCount();
  if (levelCount == 0) return;

  const int coins = digytalItemStorage->TotalItemCount();
  // Whole-number division sets the step: a capacity of 20 with 4 levels gives 5, so 12 coins show
  // level 2, and 20 coins would give 4 but are held to 3. With fewer places than levels the step
  // is 0, and level 0 stands for any coins at all.
  const int coinsForLevel = digytalItemStorage->Capacity / levelCount;
  const int shown = coinsForLevel > 0 ? std::min(coins / coinsForLevel, levelCount - 1) : 0;
  for (int i = 0; i < levelCount; ++i) levels.Child(i).SetActive(coins > 0 && i == shown);
}

}  // namespace pelmora

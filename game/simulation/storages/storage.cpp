/*
 * Moves items one by one between a storage and the player's bag while the player stands in the
 * zone. Zone entry, added or removed items and landings all lead to OnCheck, which starts the
 * Transfer routine unless `active` shows one running. The routine ends by itself once CanTransfer
 * says no, so a later change has to call OnCheck again.
 */
#include "game/simulation/storages/storage.h"

#include "engine/ui/label.h"
#include "framework/registry/service_locator.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/storage_manager.h"

namespace pelmora {

void Storage::OnBound() {
  StorageController::OnBound();
  if (!countTexts.empty()) CheckPerSkin("countTexts", countTexts.size(), buildingSkinController);
}

void Storage::OnWake() {
  storageManager = Locate<StorageManager>();
  if (buildingSkinController) buildingSkinController->OnSetSkin.Add(this, &Storage::SetUI);
  if (playerEnterController) playerEnterController->OnChangeState.Add(this, &Storage::OnChangeState);
  OnCheck();
}

void Storage::OnFirstRun() {
  storageManager->AddToStorageList(*this);
  SetUI();
  // A player who steps on with an item still flying into the bag has nothing to give yet, and stays put once it lands.
  if (IsStockedByPlayer()) Locate<Player>()->playerBag->OnAddItem.Add(this, &Storage::OnCheck);
}

// Dereferences `kind`, so it must not be empty.
bool Storage::CanAddItem(Asset<ItemInfo> kind) const { return kind->IsSameKind(*storageInfo->itemInfo) && CanAdd(); }

void Storage::AddItem(ItemReference& item, bool worldPositionStays) {
  StorageController::AddItem(item, worldPositionStays);
  OnCheck();
  SetUI();
}

Ref<ItemReference> Storage::GetItem() {
  const Ref<ItemReference> item = StorageController::GetItem();
  OnCheck();
  SetUI();
  return item;
}

void Storage::EndAnimationAdd() {
  StorageController::EndAnimationAdd();
  // A storage whose items were all in flight had nothing to give. The landing may have made one
  // ready for the player.
  OnCheck();
}

Ref<engine::Label> Storage::CountText() const {
  return countTexts.empty() ? nullptr : ForSkin(countTexts, buildingSkinController);
}

void Storage::SetUI() {
  // Items still in flight are counted too.
  if (const auto label = CountText()) label->SetText(std::to_string(TotalItemCount()));
}

void Storage::Disable() {
  StopTransfer();
  if (playerEnterController) playerEnterController->Refresh();
}

void Storage::OnChangeState(bool isPlayerInside) {
  if (isPlayerInside) {
    OnCheck();
  } else {
    StopTransfer();
  }
}

void Storage::OnCheck() {
  if (active || !Self().IsActiveInScene() || !CanTransfer()) return;
  // Set before the start, because AddItem and GetItem within Transfer lead back to OnCheck, which
  // would otherwise start a second routine.
  active = true;
  transfer = Start(Transfer());
}

void Storage::StopTransfer() {
  transfer.Stop();
  // A stopped routine never reaches its own last line, so the flag is cleared here. Left set, it
  // would block every later OnCheck.
  active = false;
}

bool Storage::IsStockedByPlayer() const { return storageInfo->playerLicenseType == PlayerLicenseType::CanAdd; }

bool Storage::CanTransfer() const {
  if (!playerEnterController || !playerEnterController->PlayerEnter) return false;
  if (IsStockedByPlayer()) return storageManager->CanGetFromPlayer(*this) && CanAdd();
  // Any licence but CanAdd, None included, ends up here.
  return storageManager->CanAddToPlayer(*this);
}

Routine Storage::Transfer() {
  // The first item moves without a wait. The combo starts again at 1 with each run, and the
  // condition is asked anew before each item.
  for (int combo = 1; CanTransfer(); ++combo) {
    if (IsStockedByPlayer()) {
      storageManager->GetFromPlayer(*this, combo);
    } else {
      storageManager->AddToPlayer(*this, combo);
    }
    co_await Seconds(TransferTime);
  }
  active = false;
}

}  // namespace pelmora

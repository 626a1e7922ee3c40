/*
 * Makes an item in the storage each time the bar completes a charge, and plays a few electrons for
 * show. The storage both limits the work, through CanAdd, and wakes the machine again, through its
 * event.
 */
#include "game/simulation/energy/energy_generator_item.h"

#include "engine/motion/spline.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/energy/electron_on_spline_pool_controller.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/items/manual_position.h"
#include "game/simulation/storages/storage.h"

namespace pelmora {
namespace {

constexpr int kElectrons = 3;
constexpr float kSecondsBetweenElectrons = 0.16f;

}  // namespace

void EnergyGeneratorItem::OnWake() {
  EnergyGeneratorController::OnWake();
  storage->OnCanAdd.Add(this, &EnergyGeneratorItem::OnStorageNotFull);
}

bool EnergyGeneratorItem::CanGenerateEnergy() const { return storage->CanAdd(); }

bool EnergyGeneratorItem::Generate() {
  // The base call has to come first, since it is what moves the bar each frame. True means that an
  // item was made, not just that the bar was full.
  if (!EnergyGeneratorController::Generate() || !storage->CanAdd()) return false;
  Start(Light());

  ItemReference& item = Locate<ItemsManager>()->GetItem(storage->GetItemsInfo());
  Object& slot = createPositionController->GetPositionTransform(0);
  // The parent is set first, because the local position is measured from it.
  item.Self().SetParent(slot);
  item.Self().SetLocalPosition(createPositionController->GetPosition(0));
  item.itemCenter->SetRotation(slot.Rotation());
  storage->AddItem(item, true);
  return true;
}

// The item does not wait for these electrons, so they carry no callback.
Routine EnergyGeneratorItem::Light() {
  for (int i = 0; i < kElectrons; ++i) {
    co_await Seconds(kSecondsBetweenElectrons);
    Locate<ElectronOnSplinePoolController>()->StartElectronAnimation(spline);
  }
}

}  // namespace pelmora

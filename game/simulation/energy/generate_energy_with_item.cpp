/*
 * Runs one burning loop for as long as the storage yields items. An added item starts the loop,
 * and the active flag keeps it single and is cleared when it ends or the component is disabled.
 */
#include "game/simulation/energy/generate_energy_with_item.h"

#include "engine/motion/animator.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/building_skins/per_skin.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/energy/miners_controller.h"
#include "game/simulation/storages/storage.h"

namespace pelmora {
namespace {

constexpr std::string_view kActiveKey = "IsActive";

}  // namespace

void GenerateEnergyWithItem::OnWake() {
  storage->OnAddItem.Add(this, &GenerateEnergyWithItem::OnGenerate);
  if (_buildingSkinController) _buildingSkinController->OnSetSkin.Add(this, &GenerateEnergyWithItem::SetSkin);
}

void GenerateEnergyWithItem::SetSkin() {
  mAnimation = ShownModel(Self(), _buildingSkinController).FindBelow<engine::Animator>();
  // The skin can change in the middle of a burn, so the new animator must be told the current
  // state.
  mAnimation->SetBool(kActiveKey, active);
}

void GenerateEnergyWithItem::OnGenerate() {
  // An item added during a burn needs no start of its own: the running loop takes it next.
  if (active) return;
  active = true;
  Start(Burn());
}

Routine GenerateEnergyWithItem::Burn() {
  while (const Ref<ItemReference> fuel = storage->GetItem()) {
    mAnimation->SetBool(kActiveKey, true);
    // The time is read anew for each item, so a change of it counts from the next one.
    co_await Seconds(buildingPlaceController->GetTime());
    minersController->EnergyGenerated();
    mAnimation->SetBool(kActiveKey, false);
    fuel->DestroyAnimation();
  }
  EndGenerate();
}

}  // namespace pelmora

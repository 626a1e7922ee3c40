/*
 * Runs a production loop: a request starts a routine that waits out the building time, puts the
 * item into storage and requests the next. The loop rests when the storage has no room, and
 * resumes when the storage reports room, the component is enabled or the skin changes. All of
 * these paths share isActiveTask, which keeps a second routine from starting while one product is
 * under way.
 */
#include "game/simulation/factories/factory_time_controller.h"

#include "engine/motion/animator.h"
#include "framework/registry/service_locator.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/storages/limited_storage.h"

namespace pelmora {
namespace {

constexpr std::string_view kActiveKey = "IsActive", kAddKey = "Add Item";

}  // namespace

void FactoryTimeController::OnBound() {
  CheckPerSkin("createPositions", createPositions.size(), buildingSkinController);
}

void FactoryTimeController::OnWake() { buildingPlaceController->WhenActive({this, &FactoryTimeController::Activate}); }

void FactoryTimeController::OnFirstRun() {
  if (buildingSkinController) buildingSkinController->OnSetSkin.Add(this, &FactoryTimeController::SetSkin);
}

void FactoryTimeController::Activate() {
  animator = FindAnimator();
  isActive = true;
  finalStorage->OnCanAdd.Add(this, &FactoryTimeController::RequestMakingProduct);
  RequestMakingProduct();
}

bool FactoryTimeController::CanCreateNewItem() const {
  return isActive && !isActiveTask && !finalStorage->IsFull() && finalStorage->CanAddItem(itemInfo);
}

void FactoryTimeController::RequestMakingProduct() {
  if (!Self().IsActiveInScene() || !CanCreateNewItem()) return;
  animator->SetBool(kActiveKey, true);
  production = Start(StartCreatItem());
}

Routine FactoryTimeController::StartCreatItem() {
  isActiveTask = true;
  co_await Seconds(buildingPlaceController->GetTime());
  // With the animation, the routine ends here and isActiveTask stays set until the clip calls
  // OnCreateItem.
  if (hasAddAnimation) {
    animator->SetTrigger(kAddKey);
  } else {
    OnCreateItem();
  }
}

void FactoryTimeController::OnCreateItem() {
  if (!isActiveTask) return;  // The clip of a product that was abandoned.
  ItemReference& product = Locate<ItemsManager>()->GetItem(itemInfo);
  product.Self().SetPosition(CreatePosition().Position());
  product.Self().SetRotation(engine::FromEuler({0, Random().Range(-360, 360), 0}));
  // The task flag is still set while the item goes in, so a request made from within AddItem is
  // refused.
  finalStorage->AddItem(product, true);
  OnEndCreateAnimation();
}

void FactoryTimeController::OnEndCreateAnimation() {
  isActiveTask = false;
  if (CanCreateNewItem()) {
    RequestMakingProduct();
  } else {
    animator->SetBool(kActiveKey, false);
  }
}

void FactoryTimeController::SetSkin() {
  const bool wasMaking = isActiveTask;
  // This has to come before the animator is replaced, as it resets the trigger on the old one.
  AbandonProduct();
  animator = FindAnimator();
  animator->SetBool(kActiveKey, wasMaking);
  RequestMakingProduct();
}

void FactoryTimeController::AbandonProduct() {
  // A trigger still pending would play the add clip for a product that has been given up.
  if (animator) animator->ResetTrigger(kAddKey);
  isActiveTask = false;
  production.Stop();
}

engine::Animator* FactoryTimeController::FindAnimator() const {
  return ShownModel(Self(), buildingSkinController).FindBelow<engine::Animator>();
}

}  // namespace pelmora

/*
 * Sells stored items one at a time: each sale fills a bar over the building time, takes one item,
 * adds the money and checks for the next. isActive lets a single sale run, so items added
 * meanwhile wait for the check at its end.
 */
#include "game/simulation/factories/trader.h"

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/storage.h"

namespace pelmora {

void Trader::OnWake() {
  progressDisplay->SetActive(false);
  progressBar->SetFillAmount(0);
  storage->OnAddItem.Add(this, &Trader::CheckCanTrade);
}

void Trader::CheckCanTrade() {
  if (!isActive && Self().IsActiveInScene() && storage->ReadyItemCount() > 0) Start(Sell());
}

Routine Trader::Sell() {
  isActive = true;
  progressDisplay->SetActive(true);
  const float seconds = buildingPlaceController->GetTime();
  tween.Kill();
  progressBar->SetFillAmount(0);
  tween = progressBar->FillTo(1, seconds).SetEase(engine::Ease::Linear);
  co_await Seconds(seconds);

  tween.Kill();
  progressBar->SetFillAmount(0);
  // Someone may have taken the item meanwhile.
  if (const Ref<ItemReference> item = storage->GetItem()) {
    particleSystem1->Play();
    item->DestroyAnimation();
    moneyPlaceController->AddMoney(buildingPlaceController->GetMoney(false), true);
  }
  // Cleared before the check below, which would otherwise refuse to start the next sale.
  isActive = false;
  progressDisplay->SetActive(false);
  CheckCanTrade();
}

}  // namespace pelmora

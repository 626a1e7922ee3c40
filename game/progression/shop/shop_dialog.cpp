/*
 * Connects the shop's rows to the store service and reacts to its results. OnWake subscribes to
 * both the service and the rows; the first opening then fills the rows from the catalogue. A tap
 * travels from the row through OnPurchase to the service, and the outcome comes back as a
 * validation or a failure event. The extra worker is recorded in the current map's saved data,
 * which also decides whether its claimed mark shows.
 */
#include "game/progression/shop/shop_dialog.h"

#include "engine/ui/image.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/ui_manager.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/simulation/workers/worker_manager.h"
#include "online/store/in_app_market_service.h"

namespace pelmora {
namespace {

bool HasExtraWorker() { return GameDataLoader::current->currentMapData->extraWorker; }

}  // namespace

void ShopDialog::OnWake() {
  inAppMarketService = Locate<InAppMarketService>();
  // For good, not only after a tap: a purchase kept from an earlier run is granted when its check comes through.
  inAppMarketService->OnValidatePurchase.Add(this, &ShopDialog::OnValidatePurchase);
  inAppMarketService->PurchaseFailedEvent.Add(this, &ShopDialog::OnPurchaseFailed);
  Locate<ShopManager>()->OnOpenShop.Add(this, &ShopDialog::OnOpenShop);
  // Taps are heard through dialogItems, not packs or monies, so a row has to be in this list for
  // its purchase to go anywhere.
  for (const Ref<ShopDialogItem>& item : dialogItems) item->OnPurchase.Add(this, &ShopDialog::OnPurchase);
}

void ShopDialog::OnOpenShop() {
  // The flag is set as it is read, so the rows are filled on the first opening only. The claimed
  // marks can change between openings and are redone each time.
  if (!std::exchange(isBound, true)) Bind();
  ShowExtraWorkers();
}

void ShopDialog::Bind() {
  const Ref<UIManager> look = Locate<UIManager>();
  for (const Ref<engine::Image>& image : moneyImages) image->SetSprite(look->MoneySprite);
  for (const Ref<engine::Image>& image : moniesImages) image->SetSprite(look->MoniesSprite);

  // A catalogue longer than the rows shows the products that have one; rows left over stay hidden.
  const std::vector<InAppProduct>& products = inAppMarketService->Products();
  // With 6 rows and 4 products, rows 0 to 3 are filled and rows 4 and 5 are hidden.
  for (size_t i = 0; i < packs.size(); ++i) {
    packs[i]->Self().SetActive(i < products.size());
    if (i < products.size()) packs[i]->Refresh(products[i], {}, false, static_cast<int>(i));
  }
  if (products.size() > packs.size())
    log::Warning("The shop has rows for {} of {} products", packs.size(), products.size());
  const std::vector<ShopMoneyPackItem>& moneyPacks = inAppMarketService->MoneyPackItems();
  for (size_t i = 0; i < monies.size(); ++i) {
    monies[i]->Self().SetActive(i < moneyPacks.size());
    if (i < moneyPacks.size()) monies[i]->Refresh({}, moneyPacks[i], true, static_cast<int>(i));
  }
}

void ShopDialog::ShowExtraWorkers() {
  for (const Ref<ShopDialogItem>& item : dialogItems) {
    if (item->ExtraWorker && item->ExtraRewardClaimed) item->ExtraRewardClaimed->SetActive(HasExtraWorker());
  }
}

void ShopDialog::OnPurchase(ShopDialogItem& item) {
  // PackIndex counts within the row's own list, so MoneyPack has to choose the list: index 2 is
  // the third money pack here, but the third product below.
  if (item.MoneyPack) return inAppMarketService->PurchaseProperty00(item.PackIndex);
  inAppMarketService->PurchaseProduct(item.PackIndex, "");
}

void ShopDialog::OnValidatePurchase(int index) {
  // The index is a product's place in the catalogue, which is also its row in packs. It may lie
  // beyond the rows, hence the range check before the row is read. A worker already hired ends it
  // here, so a repeated validation changes nothing.
  if (HasExtraWorker() || index < 0 || index >= Count(packs) || !packs[index]->ExtraWorker) return;
  // Set before ShowExtraWorkers, which reads this flag back.
  GameDataLoader::current->currentMapData->extraWorker = true;
  GameDataLoader::current->SaveData();
  ShowExtraWorkers();
  Locate<WorkerManager>()->GetUpgradesPowers();
}

void ShopDialog::OnPurchaseFailed(const std::string& message, bool) {
  // The store service's own messages for a missing store app; anything else is the store's or the player's no.
  const engine::LocalizedString* said = &purchaseNotMade;
  // Matched by exact text, so a change of wording in the service would fall back to the general
  // message.
  if (message == "Bazaar not installed") said = &bazaarMissing;
  if (message == "Myket not installed") said = &myketMissing;
  ToastManager::instance->PlayToast(said->Text());
}

}  // namespace pelmora

#include "online/store/in_app_market_service.h"

#include "framework/device/keslin_android_helper.h"
#include "framework/registry/service_locator.h"
#include "online/server/server_manager.h"

namespace pelmora {

platform::GameMarket InAppMarketService::GetGameMarket() { return KeslinAndroidHelper::GetGameMarket(); }

void InAppMarketService::OnWake() {
  if (!instance) instance = *this;
  InitializeShopProducts(true);
}

void InAppMarketService::InitializeShopProducts(bool firstLoad) {
  if (productInitialized) return;
  Locate<ServerManager>()->IAB_ShopItemsDetails({this, &InAppMarketService::OnCatalogue}, {}, firstLoad);
}

void InAppMarketService::OnCatalogue(const IAB_ShopItemsDetailsResult& answer) {
  productInitialized = true;
  products.clear();
  for (const ShopItem& item : answer.IABProducts) {
    products.push_back({.sku = item.sku,
                        .priceLocalized = item.localizedPrice,
                        .price = item.price,
                        .gemValue = item.gemValue,
                        .moneyValue = item.moneyValue});
  }
  moneyPackItems = answer.MoneyPacks;
  OnProductInitialized.Raise();
}

}  // namespace pelmora

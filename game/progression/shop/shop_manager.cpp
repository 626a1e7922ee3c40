/*
 * Checks and charges prices against two holders of balances, the wallet and the server's account,
 * and shows both in the counters. InWallet and IsOnServer divide the currencies between them, with
 * gems changing sides on the region flag. Pay goes through PurchaseItem, which makes the local
 * check and any wallet charge, and hands it a further step that calls the server where needed.
 * Balance changes arrive as events that rewrite the labels. OpenShop waits for the catalogue
 * before it raises OnOpenShop.
 */
#include "game/progression/shop/shop_manager.h"

#include <stdexcept>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/prices/number_text.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "online/server/server_manager.h"
#include "online/store/in_app_market_service.h"

namespace pelmora {
namespace {

constexpr std::string_view kChangeKey = "Change";
constexpr int kServerFoundTooLittle = 6;
constexpr std::string_view kErrorKey = "Error";

bool IsCurrency(CostType costType) {
  return costType == CostType::Money || costType == CostType::Gem || costType == CostType::VantrelCoin;
}

bool IsRegionBound() { return ServerManager::LocalIp->iran; }

/// None for what the wallet does not hold. In the server-bound edition the server holds the gems.
PropertyType InWallet(CostType costType) {
  if (costType == CostType::Money) return PropertyType::Money;
  return costType == CostType::Gem && !IsRegionBound() ? PropertyType::EnGem : PropertyType::None;
}

}  // namespace

void ShopManager::OnWake() {
  propertiesManager = Locate<PropertiesManager>();
  inAppMarketService = TryLocate<InAppMarketService>();
  propertiesManager->OnChangeProperty.Add(this, &ShopManager::OnChangeProperties);
  if (const Ref<ServerManager> server = TryLocate<ServerManager>()) {
    server->OnPlayerDataLoaded.Add(this, &ShopManager::OnChangeServerBalances);
  }
  // The handlers otherwise run only on a change, so the counters get their first figures here.
  // Where the server holds the gems, the EnGem call returns early and leaves the server's figure
  // standing.
  OnChangeServerBalances();
  OnChangeProperties(PropertyType::EnGem);
  OnChangeProperties(PropertyType::Money);
}

void ShopManager::OpenShop() {
  if (!inAppMarketService) return;
  // Removed on every call, so repeated calls during the wait leave one subscription, and the call
  // made by the event itself ends it.
  inAppMarketService->OnProductInitialized.Remove(this, &ShopManager::OpenShop);
  if (!inAppMarketService->ProductInitialized()) {
    // If the catalogue never comes, neither does the shop.
    inAppMarketService->OnProductInitialized.Add(this, &ShopManager::OpenShop);
    // Asked for only after subscribing, so even an immediate answer is heard.
    return inAppMarketService->InitializeShopProducts(false);
  }
  if (shopDialog) shopDialog->SetActive(true);
  OnOpenShop.Raise();
  AnalyticsManager::instance->Custom("Open_Shop");
}

int64_t ShopManager::Balance(CostType costType) const {
  const PlayerServerData& account = *ServerManager::PlayerServerData;
  if (costType == CostType::VantrelCoin) return account.starCoins;
  if (costType == CostType::Gem && IsRegionBound()) return account.gem;
  return propertiesManager->GetProperty(InWallet(costType));
}

bool ShopManager::CanBuy(CostType costType, int64_t costAmount) const {
  if (costAmount < 0) throw std::invalid_argument("costAmount: What do you mean buy negative cost...");
  // Balance is asked only about currencies. A balance of 50 covers a cost of 50 but not 51.
  return !IsCurrency(costType) || Balance(costType) >= costAmount;
}

void ShopManager::PurchaseItem(CostType costType, int costAmount, Callback<> purchaseSuccessful, Callback<> failed) {
  if (costType == CostType::Ad) return;
  if (costType == CostType::Free) return purchaseSuccessful();
  // CanBuy passes whatever is not a currency, so that is tested first: such a cost fails here,
  // without a flash.
  if (!IsCurrency(costType) || !CanBuy(costType, costAmount)) {
    ErrorNotEnough(costType);
    return failed();
  }
  // The wallet is charged before the callback, which therefore sees the reduced balance. For a
  // balance on the server nothing is taken here.
  if (InWallet(costType) != PropertyType::None) propertiesManager->UseProperty(InWallet(costType), costAmount);
  purchaseSuccessful();
}

bool ShopManager::IsOnServer(CostType costType) {
  return costType == CostType::VantrelCoin || (costType == CostType::Gem && IsRegionBound());
}

void ShopManager::Pay(const ProductCost& price, const std::string& itemType, const std::string& itemName,
                      Callback<> onPaid, Callback<> onShort, Callback<int> onRefused) {
  // Runs as PurchaseItem's success step, so a shortage seen locally never reaches the server.
  // Wallet prices are already charged by then, and free ones need no charge, so both go straight
  // to onPaid. The captures are copies because the step may outlive this call.
  const auto charge = [this, price, itemType, itemName, onPaid, onShort, onRefused] {
    if (!IsOnServer(price.costType)) return onPaid();
    const auto refused = [this, costType = price.costType, onShort, onRefused](int code) {
      // The local figure can be out of date: with 40 coins shown and a price of 30, the server may
      // still find only 20. That code is treated like a local shortage, and other codes go to
      // onRefused if one was given.
      if (code != kServerFoundTooLittle) {
        if (onRefused) onRefused(code);
        return;
      }
      ErrorNotEnough(costType);
      onShort();
    };
    Locate<ServerManager>()->ActivateSpecialItems(price.price, price.costType, itemType, itemName, onPaid,
                                                  {this, refused});
  };
  PurchaseItem(price.costType, price.price, {this, charge}, onShort);
}

void ShopManager::ErrorNotEnough(CostType costType) {
  if (costType == CostType::Money) moneyAnimation->SetTrigger(kErrorKey);
  if (costType == CostType::Gem) gemAnimation->SetTrigger(kErrorKey);
  if (costType == CostType::VantrelCoin) vantrelAnimation->SetTrigger(kErrorKey);
}

void ShopManager::OnChangeServerBalances() {
  vantrelScoreAmountText->SetText(ToKMBFormat(Balance(CostType::VantrelCoin)));
  // The gem label has two writers, this and OnChangeProperties; the region flag lets only one of
  // them write it.
  if (IsRegionBound()) gemAmountText->SetText(ToKMBFormat(Balance(CostType::Gem)));
}

void ShopManager::OnChangeProperties(PropertyType propertyType) {
  // None belongs to no counter, and without this it would be drawn as gems below.
  if (propertyType == PropertyType::None) return;
  if (propertyType == PropertyType::EnGem && IsRegionBound()) return;
  const bool isMoney = propertyType == PropertyType::Money;
  (isMoney ? moneyCountText : gemAmountText)->SetText(ToKMBFormat(propertiesManager->GetProperty(propertyType)));
  (isMoney ? moneyAnimation : gemAnimation)->SetTrigger(kChangeKey);
}

}  // namespace pelmora

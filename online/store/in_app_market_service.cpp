/*
 * Sells the catalogue's products through the device's store and grants them once the server
 * accepts the purchase. The catalogue must arrive first: it fills the product lists, connects the
 * store and sends again the purchases still waiting on disk. A store success is written to that
 * waiting list, then checked by the server, then granted and consumed. An order leaves the list
 * only when it is granted or when the server turns it down, so an interrupted check can be
 * repeated without granting twice. Money packs are paid for with gems and take a separate, shorter
 * path.
 */
#include "online/store/in_app_market_service.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"
#include "online/store/in_app_store_app.h"
#include "online/store/in_app_store_play.h"
#include "platform/device.h"

namespace pelmora {
namespace {

using platform::GameMarket;

constexpr const char* kNotOnAndroid = "Can't run in editor";
constexpr const char* kPurchaseFailed = "Purchase Failed!";
constexpr const char* kBazaarMissing = "Bazaar not installed";
constexpr const char* kMyketMissing = "Myket not installed";
constexpr int kTooLittle = 6;

// Neither is the server's verdict on the purchase: the check is to be made again.
constexpr int kUnderMaintenance = 503;
constexpr int kNewVersionNeeded = 600;

bool IsRegionBound() { return ServerManager::LocalIp->iran; }

bool IsAndroid() { return Service<platform::Device>().handset.isAndroid; }

// Only the show: the balance is changed elsewhere, so a scene without the particle manager loses
// nothing but the animation.
void FlyFromTheMiddle(PropertyItemType type, int64_t count) {
  if (const auto particles = TryLocate<PropertyItemParticleAnimationManager>()) {
    particles->PlayParticleAnimation(type, Saturate<int>(count), kZero);
  }
}

/// The wallet and the progress record reach the disk with whatever `also` saves, as one.
void SaveWalletWith(const std::function<void()>& also) {
  // `also` runs first because it changes the wallet in memory, and the lines after it write out
  // the result. Either write is skipped when its owner is absent from the scene.
  SaveManager::SaveTogether([&also] {
    also();
    if (const auto wallet = TryLocate<PropertiesManager>()) wallet->WriteToStore();
    if (GameDataLoader::current) GameDataLoader::current->SaveData();
  });
}

}  // namespace

GameMarket InAppMarketService::GetGameMarket() { return KeslinAndroidHelper::GetGameMarket(); }

void InAppMarketService::OnWake() {
  // The first one to wake keeps the role; a later one does not replace it.
  if (!instance) instance = *this;
  InitializeShopProducts(true);
}

void InAppMarketService::InitializeShopProducts(bool firstLoad) {
  if (productInitialized) return;
  // The failure callback is empty: `productInitialized` simply stays false, so a later call asks
  // again.
  Locate<ServerManager>()->IAB_ShopItemsDetails({this, &InAppMarketService::OnCatalogue}, {}, firstLoad);
}

void InAppMarketService::OnCatalogue(const IAB_ShopItemsDetailsResult& answer) {
  if (productInitialized) return;  // A second request may have been on its way.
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
  // A store that cannot be connected does not stop this method. Waiting purchases are still
  // checked and listeners are still told that the products are there.
  APIInitialize();
  // This waits for the catalogue because Grant finds a purchase's index in `products`. The loop
  // runs over a copy read from disk, so a purchase forgotten meanwhile does not disturb it.
  if (sendsKeptPurchases) {
    for (const MarketPurchase& kept : KeptPurchases()) ValidatePurchase(kept);
  }
  OnProductInitialized.Raise();
}

InAppStoreApp* InAppMarketService::StoreApp(GameMarket market, const char* missing) {
  const bool bazaar = market == GameMarket::Bazaar;
  // The store's app must be on the device before its component is used. Null tells APIInitialize
  // to stop, and the event has already been raised by then.
  if (!KeslinAndroidHelper::instance->IsApplicationInstalled(bazaar ? BazaarPackageName : MyketPackageName)) {
    InitializeFailedEvent.Raise(missing);
    return nullptr;
  }
  if (bazaar) return &Self().Get<InAppStoreBazaar>();
  return &Self().Get<InAppStoreMyket>();
}

void InAppMarketService::APIInitialize() {
  // Each early return in this method raises InitializeFailedEvent, here or in StoreApp, and leaves
  // `apiInitialized` false.
  if (!IsAndroid()) return InitializeFailedEvent.Raise(kNotOnAndroid);
  const GameMarket market = GetGameMarket();
  if (market == GameMarket::GooglePlay) {
    if (!InAppStorePlay::instance) return InitializeFailedEvent.Raise(kPurchaseFailed);
    InAppStorePlay::instance->InitializePlayPurchasing(products);
    InAppStorePlay::instance->PurchaseSucceededEvent.Add(this, &InAppMarketService::PurchaseSucceeded);
    InAppStorePlay::instance->PurchaseFailedEvent.Add(this, &InAppMarketService::PurchaseFailed);
  } else if (market == GameMarket::Myket || market == GameMarket::Bazaar) {
    InAppStoreApp* app = StoreApp(market, market == GameMarket::Bazaar ? kBazaarMissing : kMyketMissing);
    if (!app) return;
    if (market == GameMarket::Bazaar) {
      Self().Get<InAppStoreBazaar>().InitializeBazaarBillingService(bazaarIABInfo.publicKey);
    } else {
      Self().Get<InAppStoreMyket>().InitializeMyKetBillingService(myketIABInfo.publicKey);
    }
    app->PurchaseSucceededEvent.Add(this, &InAppMarketService::PurchaseSucceeded);
    app->PurchaseFailedEvent.Add(this, &InAppMarketService::PurchaseFailed);
    app->ConsumePurchaseSucceededEvent.Add(this, &InAppMarketService::ConsumePurchaseSucceeded);
    app->ConsumePurchaseFailedEvent.Add(this, &InAppMarketService::ConsumePurchaseFailed);
  }
  apiInitialized = true;
}

void InAppMarketService::PurchaseProduct(int itemIndex, const std::string& payload) {
  // Recorded before the range check, so it can hold an index that matches no product.
  productIndex = itemIndex;
  if (!IsAndroid()) return PurchaseFailedEvent.Raise(kNotOnAndroid, false);
  const Ref<ServerManager> server = Locate<ServerManager>();
  // From here on the panel is up, and each way out has to take it down. The return above comes
  // before it and has nothing to hide.
  server->ShowLoadingPanel();

  const char* message = nullptr;
  const GameMarket market = GetGameMarket();
  // The catalogue may not have arrived yet; `products` is then empty and even index 0 ends here.
  if (itemIndex < 0 || itemIndex >= Count(products)) {
    message = kPurchaseFailed;
  } else if (market == GameMarket::GooglePlay) {
    const Ref<InAppStorePlay> store = InAppStorePlay::instance;
    if (!store || !store->PurchaseWithPlaySystem(products[itemIndex].sku)) message = kPurchaseFailed;
  } else if (market == GameMarket::Myket || market == GameMarket::Bazaar) {
    const bool bazaar = market == GameMarket::Bazaar;
    if (KeslinAndroidHelper::instance->IsApplicationInstalled(bazaar ? BazaarPackageName : MyketPackageName)) {
      InAppStoreApp& app = bazaar ? static_cast<InAppStoreApp&>(Self().Get<InAppStoreBazaar>())
                                  : static_cast<InAppStoreApp&>(Self().Get<InAppStoreMyket>());
      app.PurchaseProduct(products[itemIndex].sku, payload);
    } else {
      message = bazaar ? kBazaarMissing : kMyketMissing;
    }
  } else {
    server->HideLoadingPanel();
  }
  // No message means that the request has gone to a store, whose events bring the outcome, or that
  // there was no known market and the panel is already hidden.
  if (!message) return;
  // The flag is false for a failure found in this method, and true in PurchaseFailed, where the
  // store's own event reported it.
  PurchaseFailedEvent.Raise(message, false);
  server->FailedConnection();
}

void InAppMarketService::PurchaseFailed(const std::string& message) {
  PurchaseFailedEvent.Raise(message, true);
  Locate<ServerManager>()->FailedConnection();
}

void InAppMarketService::PurchaseSucceeded(const MarketPurchase& purchase) {
  // Kept before anything else: the player has paid, and a lost check must not lose what they paid for.
  Keep(purchase);
  PurchaseFirstStageSuccessEvent.Raise(purchase);
  ValidatePurchase(purchase);
}

void InAppMarketService::ValidatePurchase(const MarketPurchase& purchase) {
  // One check at a time for each order. If an order is already on its way to the server, a second
  // call for it returns here. All three outcomes below remove the id, so that a later attempt can
  // go through.
  if (std::ranges::find(checking, purchase.orderId) != checking.end()) return;
  checking.push_back(purchase.orderId);
  _currentProcessingPurchase = purchase;

  // The callbacks hold their own copy of the purchase, since the caller's may be a loop element
  // that is gone when the answer comes.
  const auto accepted = [this, purchase](const IAB_SendPurchaseResult& answer) {
    std::erase(checking, purchase.orderId);
    try {
      Grant(purchase, answer);
    } catch (const std::exception& error) {
      log::Error("A purchase could not be granted: {}", error.what());
      ValidatePurchaseFailedEvent.Raise(purchase);
    }
  };
  // No usable answer says nothing about the purchase, so it stays on the waiting list and can be
  // sent again after a later catalogue.
  const auto failed = [this, purchase] {
    std::erase(checking, purchase.orderId);
    ValidatePurchaseFailedEvent.Raise(purchase);
  };
  // The code decides whether the wait ends. With 503 or 600 the purchase stays kept and the
  // failure event is raised. With 6 it is forgotten and a toast is shown. Any other code forgets
  // it without a toast or an event from here.
  const auto refused = [this, purchase](int code) {
    std::erase(checking, purchase.orderId);
    if (code == kUnderMaintenance || code == kNewVersionNeeded) return ValidatePurchaseFailedEvent.Raise(purchase);
    SaveManager::SaveTogether([&] { Forget(purchase.orderId); });
    if (code == kTooLittle) ToastManager::instance->PlayToast(ToastTextType::ConnectFiled);
  };
  Locate<ServerManager>()->IAB_SendPurchase(purchase.productId, purchase.orderId, {this, accepted}, {this, failed},
                                            {this, refused});
}

void InAppMarketService::Grant(const MarketPurchase& purchase, const IAB_SendPurchaseResult& answer) {
  bool wasKept = false;
  const Ref<PropertiesManager> wallet = Locate<PropertiesManager>();
  // The grant and the end of the purchase's wait reach the disk together, or neither does.
  const int index = IndexOf(purchase.productId);
  SaveWalletWith([&] {
    // This makes the grant happen once: if the order is no longer waiting, it has been dealt with
    // before, and neither the wallet nor the store is touched.
    wasKept = Forget(purchase.orderId);
    if (!wasKept) return;
    if (answer.moneyValue > 0) wallet->AddProperty(PropertyType::Money, answer.moneyValue);
    // In the region-bound edition gems are not added to this wallet, though the animation and the
    // analytics below still run for them.
    if (answer.gemValue > 0 && !IsRegionBound()) wallet->AddProperty(PropertyType::EnGem, answer.gemValue);
    // What the product brings beyond its currencies, such as the extra worker, is saved in the same commit.
    engine::Guarded([&] { OnValidatePurchase.Raise(index); });
  });
  if (!wasKept) return;

  // Consumed only after the commit. In the other order, a failure between the two could leave the
  // purchase used up in the store with nothing granted.
  Consume(purchase);
  if (answer.moneyValue > 0) FlyFromTheMiddle(PropertyItemType::Money, answer.moneyValue);
  if (answer.gemValue > 0) {
    FlyFromTheMiddle(PropertyItemType::Gem, answer.gemValue);
    AnalyticsManager::instance->ResourcesStatus(true, ResourceCurrency::Gem, answer.gemValue, ResourceType::Purchase,
                                                purchase.productId);
  }
  // The index is -1 when the catalogue does not hold the sku. The currencies are granted all the
  // same, as they come from the answer, but there is no product to report.
  if (index >= 0) AnalyticsManager::instance->PlayerPurchased(products[index].price / 10, products[index].sku);
}

void InAppMarketService::Consume(const MarketPurchase& purchase) {
  InAppStoreApp* app = nullptr;
  if (purchase.marketType == EnumName(GameMarket::Bazaar)) app = Self().TryGet<InAppStoreBazaar>();
  if (purchase.marketType == EnumName(GameMarket::Myket)) app = Self().TryGet<InAppStoreMyket>();
  // These two stores report the end of consumption through their own events. For any other market,
  // or when the component is missing, the purchase is declared complete at once, on a copy marked
  // as validated.
  if (app) return app->ConsumeProduct(purchase.productId);
  MarketPurchase completed = purchase;
  completed.isValidateSucceed = 1;
  PurchaseCompletedEvent.Raise(completed);
}

// Google Play reports the sku in lower case, whatever the catalogue's case.
int InAppMarketService::IndexOf(const std::string& sku) const {
  const auto found = std::ranges::find_if(products, [&](const InAppProduct& each) { return IsSameSku(each.sku, sku); });
  // The position in `products`, or -1; with a repeated sku the first one wins.
  return found == products.end() ? -1 : static_cast<int>(found - products.begin());
}

void InAppMarketService::PurchaseProperty00(int index) {
  if (index < 0 || index >= Count(moneyPackItems)) return;
  const ShopMoneyPackItem& pack = moneyPackItems[index];
  const auto shortOfGems = [] { ToastManager::instance->PlayToast(ToastTextType::NotEnoughResources); };
  // Runs after ShopManager has taken the payment. Outside the region-bound edition the money
  // follows directly; inside it, the server must first accept the spend. Index 2, for example, is
  // sent as "Money_Pack_2", and OnMoneyPackPaid runs only on success.
  const auto paid = [this, index, shortOfGems] {
    if (!IsRegionBound()) return OnMoneyPackPaid(index);
    const auto refused = [shortOfGems](int code) {
      if (code == kTooLittle) shortOfGems();
    };
    Locate<ServerManager>()->ActivateSpecialItems(moneyPackItems[index].gemPrice, CostType::Gem, "Shop_Item",
                                                  fmt::format("Money_Pack_{}", index),
                                                  {this, [this, index] { OnMoneyPackPaid(index); }}, {this, refused});
  };
  Locate<ShopManager>()->PurchaseItem(CostType::Gem, pack.gemPrice, {this, paid}, {this, shortOfGems});
}

void InAppMarketService::OnMoneyPackPaid(int index) {
  // The pack is looked up again by index, because the callbacks carry no reference to it.
  const int amount = moneyPackItems[index].amount;
  SaveWalletWith([&] { Locate<PropertiesManager>()->AddProperty(PropertyType::Money, amount); });
  FlyFromTheMiddle(PropertyItemType::Money, amount);
  AnalyticsManager::instance->ResourcesStatus(false, ResourceCurrency::Gem, moneyPackItems[index].gemPrice,
                                              ResourceType::GemToMoney, fmt::format("Money_Pack_{}", index));
}

std::vector<MarketPurchase> InAppMarketService::KeptPurchases() {
  return SaveManager::Load<std::vector<MarketPurchase>>(SaveManager::PendingPurchases);
}

void InAppMarketService::Keep(const MarketPurchase& purchase) { KeepAll({purchase}); }

void InAppMarketService::KeepAll(const std::vector<MarketPurchase>& purchases) {
  std::vector<MarketPurchase> kept = KeptPurchases();
  const size_t before = kept.size();
  // The order id is the identity, and the entry already kept wins. With A kept and A, B, B passed
  // in, the list becomes A, B.
  for (const MarketPurchase& purchase : purchases) {
    if (std::ranges::find(kept, purchase.orderId, &MarketPurchase::orderId) == kept.end()) kept.push_back(purchase);
  }
  // Nothing new means no write.
  if (kept.size() == before) return;
  SaveManager::SaveTogether([&] { SaveManager::Save(SaveManager::PendingPurchases, kept); });
}

bool InAppMarketService::Forget(const std::string& orderId) {
  std::vector<MarketPurchase> kept = KeptPurchases();
  // The result tells whether the order was still waiting, which Grant relies on. The save here is
  // not grouped, so callers wrap it in SaveTogether with whatever must reach the disk alongside
  // it.
  if (std::erase_if(kept, [&](const MarketPurchase& purchase) { return purchase.orderId == orderId; }) == 0) {
    return false;
  }
  SaveManager::Save(SaveManager::PendingPurchases, kept);
  return true;
}

}  // namespace pelmora

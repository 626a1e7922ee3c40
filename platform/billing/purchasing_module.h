#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/billing/purchase_sheet.h"

namespace platform {

class Handset;

enum class ProductType { Consumable, NonConsumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
/// Whether the game has taken a purchase over, or will confirm it later.
enum class ProcessingResult { Complete, Pending };

/// A product that the purchasing module sells.
struct ModuleProduct {
  std::string definitionId;     ///< The game's id for it.
  std::string storeSpecificId;  ///< The store's; the same here.
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  std::string receipt;  ///< Of its latest purchase, as text: {"Store", "TransactionID", "Payload"}.
};

class StoreController;
class ExtensionProvider {};  ///< What a store offers beyond the common operations: nothing here.

/// What the game hears from the purchasing module, in the module's order of operations.
class StoreListener {
 public:
  /// The module calls nothing once this has ended.
  virtual engine::Lifetime ListenerLife() const = 0;

  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual ProcessingResult ProcessPurchase(const ModuleProduct& product) = 0;
  virtual void OnPurchaseFailed(const ModuleProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;

 protected:
  ~StoreListener() = default;
};

/// The products to sell, gathered before the module starts.
class ConfigurationBuilder {
 public:
  void AddProduct(std::string id, ProductType type);
  const std::vector<ModuleProduct>& Products() const { return products; }

 private:
  std::vector<ModuleProduct> products;
};

/// The started module's products and purchases.
class StoreController : public engine::Tracked {
 public:
  ModuleProduct* WithId(std::string_view id);
  const std::vector<ModuleProduct>& All() const { return products; }

  /// The answer comes to the listener: a purchase to process, or a failure.
  void InitiatePurchase(const ModuleProduct& product);

  /// Ends a purchase that the listener answered as pending.
  void ConfirmPendingPurchase(const ModuleProduct& product);

 private:
  friend class PurchasingModule;

  void OnSheetAnswer(SheetAnswer answer);
  bool IsPending(std::string_view id) const;
  StoreListener* Listener() const;

  std::string store;
  PurchaseSheet* sheet = nullptr;
  std::function<int64_t()> unixMilliseconds;
  StoreListener* listener = nullptr;
  engine::Lifetime listenerLife;
  std::vector<ModuleProduct> products;
  std::vector<std::string> pending;  ///< Ids whose purchase waits for the game's confirmation.
  std::string underWay;              ///< The id whose sheet is open.
};

/// The engine's in-app purchasing module, for the one store it is built for (Google Play on Android, the App Store
/// elsewhere): it is started with the consumable products and a listener, and sells through the store's payment
/// sheet. A purchase that the game left pending is handed to the listener again when the module next starts.
class PurchasingModule {
 public:
  PurchasingModule(std::string store, bool onAndroid, PurchaseSheet& sheet, const Handset& handset,
                   std::function<int64_t()> unixMilliseconds);

  /// The answer comes to the listener, within the call.
  void Initialize(StoreListener& listener, const ConfigurationBuilder& builder);

 private:
  bool onAndroid;
  const Handset& handset;
  StoreController controller;
  ExtensionProvider extensions;
};

}  // namespace platform

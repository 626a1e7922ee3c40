#pragma once

#include "engine/text/localized_string.h"
#include "game/progression/shop/shop_dialog_item.h"

namespace engine {
class Image;
}

namespace pelmora {

class InAppMarketService;

/// The shop: the catalogue's real-money products and the money packs sold for gems, one row each, and the free reward.
/// It hires the city's extra worker when a product that brings it has been granted, however late its check came.
class ShopDialog : public Component {
 public:
  void OnClickClose() { dialog->SetActive(false); }
  bool IsOpen() const { return dialog->IsActive(); }

 private:
  void OnWake() override;
  void OnOpenShop();
  void Bind();
  void OnPurchase(ShopDialogItem& item);
  void OnValidatePurchase(int index);
  void OnPurchaseFailed(const std::string& message, bool byStore);
  void ShowExtraWorkers();

  Ref<Object> dialog;
  std::vector<Ref<ShopDialogItem>> packs;   ///< Row i shows product i of the catalogue.
  std::vector<Ref<ShopDialogItem>> monies;  ///< Row i shows money pack i.
  std::vector<Ref<ShopDialogItem>> dialogItems;
  std::vector<Ref<engine::Image>> moneyImages;
  std::vector<Ref<engine::Image>> moniesImages;
  Ref<InAppMarketService> inAppMarketService;
  engine::LocalizedString bazaarMissing;  ///< What a purchase without the store's app says.
  engine::LocalizedString myketMissing;
  engine::LocalizedString purchaseNotMade;
  bool isBound = false;

  BIND_FIELDS(dialog, packs, monies, dialogItems, moneyImages, moniesImages, bazaarMissing, myketMissing,
              purchaseNotMade)
  BIND_METHODS(OnClickClose)
};

}  // namespace pelmora

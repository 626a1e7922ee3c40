#pragma once

#include "engine/text/localized_string.h"
#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

/// Draws the phone's test purchase sheet while a store's billing has one open, and hands the player's Buy or Cancel
/// back to it. A sheet that is open when the scene loads shows at once.
class PurchaseSheetDialog : public Component {
 public:
  /// How the sheet names a store.
  struct StoreName {
    std::string store;  ///< As the billing names it.
    engine::LocalizedString name;

    BIND_FIELDS(store, name)
  };

  void OnClickBuy();
  void OnClickCancel();

 private:
  void OnWake() override;
  void Show();

  Ref<Object> sheet;
  Ref<engine::Label> productText;
  Ref<engine::Label> storeText;
  std::vector<StoreName> storeNames;  ///< A store without one is shown as the billing names it.

  BIND_FIELDS(sheet, productText, storeText, storeNames)
  BIND_METHODS(OnClickBuy, OnClickCancel)
};

}  // namespace pelmora

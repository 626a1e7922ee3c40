#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

/// Draws the phone's test purchase sheet while a store's billing has one open, and hands the player's Buy or Cancel
/// back to it. A sheet that is open when the scene loads shows at once.
class PurchaseSheetDialog : public Component {
 public:
  void OnClickBuy();
  void OnClickCancel();

 private:
  void OnWake() override;
  void Show();

  Ref<Object> sheet;
  Ref<engine::Label> productText;
  Ref<engine::Label> storeText;

  BIND_FIELDS(sheet, productText, storeText)
  BIND_METHODS(OnClickBuy, OnClickCancel)
};

}  // namespace pelmora

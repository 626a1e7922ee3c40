/*
 * The dialog keeps no state of the purchase: each change of the billing's sheet calls Show, which
 * redraws from what the sheet holds then. The two buttons only pass an answer back to that sheet.
 */
#include "framework/device/purchase_sheet_dialog.h"

#include "engine/ui/label.h"
#include "platform/device.h"

namespace pelmora {
namespace {

platform::PurchaseSheet& TheSheet() { return Service<platform::Device>().billing.sheet; }

}  // namespace

void PurchaseSheetDialog::OnWake() {
  // Subscribing alone would miss a sheet that is already open, as no change would announce it;
  // hence the direct call to Show.
  TheSheet().OnChange.Add(this, &PurchaseSheetDialog::Show);
  Show();
}

void PurchaseSheetDialog::Show() {
  const auto& shown = TheSheet().Shown();
  sheet->SetActive(shown.has_value());
  // With nothing shown, the optional is empty and must not be read below.
  if (!shown) return;
  productText->SetText(shown->productId);
  for (const StoreName& named : storeNames) {
    // The first entry that matches wins, and the return keeps the fallback below from overwriting
    // its name.
    if (named.store == shown->store) return storeText->SetText(named.name);
  }
  storeText->SetText(shown->store);
}

void PurchaseSheetDialog::OnClickBuy() { TheSheet().Answer(platform::SheetAnswer::Buy); }

void PurchaseSheetDialog::OnClickCancel() { TheSheet().Answer(platform::SheetAnswer::Cancel); }

}  // namespace pelmora

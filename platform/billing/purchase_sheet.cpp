#include "platform/billing/purchase_sheet.h"

#include <utility>

namespace platform {

bool PurchaseSheet::Open(Request request, engine::Callback<SheetAnswer> answered) {
  if (shown) return false;
  shown = std::move(request);
  onAnswer = answered;
  OnChange.Raise();
  return true;
}

void PurchaseSheet::Answer(SheetAnswer answer) {
  if (!shown) return;
  shown.reset();
  const engine::Callback<SheetAnswer> answered = std::exchange(onAnswer, {});
  OnChange.Raise();
  answered(answer);
}

}  // namespace platform

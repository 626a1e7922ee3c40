/*
 * Keeps the one open payment sheet: Open stores the request and its callback, and Answer clears
 * both before calling back.
 */
#include "platform/billing/purchase_sheet.h"

#include <fmt/core.h>

#include <random>
#include <utility>

#include "platform/billing/store_purchase.h"

namespace platform {

std::string PurchaseSheet::NewOrderId(std::string_view prefix, int64_t unixMilliseconds) {
  if (!repeatableSeed) return platform::NewOrderId(prefix);
  std::seed_seq seeds{*repeatableSeed, static_cast<uint64_t>(unixMilliseconds), ordersMade++};
  std::mt19937_64 draws(seeds);
  // 16 and 8 digits make 24, as many as the secure order id has.
  return fmt::format("{}{:016x}{:08x}", prefix, draws(), static_cast<uint32_t>(draws()));
}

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
  // Taken out before anything is raised, so that a handler can open the next sheet without losing
  // its callback.
  const engine::Callback<SheetAnswer> answered = std::exchange(onAnswer, {});
  OnChange.Raise();
  answered(answer);
}

}  // namespace platform

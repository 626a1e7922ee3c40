#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"

namespace platform {

/// How a payment sheet ends: paid, turned down by the player, or failed at the store.
enum class SheetAnswer { Buy, Cancel, Fail };

/// The phone's payment screen as this desktop build has it: a plain sheet marked as a test purchase, for one product
/// at a time, that the player answers with Buy or Cancel. No money moves. The game draws it; a tool may answer it.
class PurchaseSheet {
 public:
  /// What the sheet shows.
  struct Request {
    std::string store;      ///< The store whose billing asked, as its members are named.
    std::string productId;  ///< As the store knows it.
  };

  /// False, and nothing shown, while another sheet is open: a store takes one payment at a time.
  bool Open(Request request, engine::Callback<SheetAnswer> onAnswer);

  /// Closes the sheet and tells whoever opened it. Nothing happens while none is open.
  void Answer(SheetAnswer answer);

  const std::optional<Request>& Shown() const { return shown; }

  /// The order id of a payment made on the sheet: `prefix`, then random digits from the system's secure source, so
  /// that no two payments anywhere share one; or, once repeatable, digits that follow from the seed and the calendar.
  std::string NewOrderId(std::string_view prefix, int64_t unixMilliseconds);

  /// For a scripted run that has to repeat. Its order ids could be guessed, so never for a player.
  void MakeRepeatable(uint64_t seed) { repeatableSeed = seed; }

  /// Raised when a sheet opens or closes.
  engine::Event<> OnChange;

 private:
  std::optional<Request> shown;
  engine::Callback<SheetAnswer> onAnswer;
  std::optional<uint64_t> repeatableSeed;
  uint64_t ordersMade = 0;  ///< In this run, so that two payments in one millisecond differ.
};

}  // namespace platform

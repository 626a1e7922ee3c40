/*
 * Unwraps a receipt from the outside in, since each layer is JSON held as text in the one before;
 * the first layer that fails to parse throws with its record's name.
 */
#include "online/store/play_receipt.h"

#include <stdexcept>

#include "platform/json/records.h"

namespace pelmora {
namespace {

template <class Record>
Record Read(std::string_view text) {
  std::optional<Record> record = platform::ParseJson<Record>(text);
  if (!record) throw std::runtime_error(fmt::format("The purchase receipt has no {}", engine::kTypeName<Record>));
  return std::move(*record);
}

}  // namespace

Details ReadPlayReceipt(std::string_view receipt) {
  return Read<Details>(Read<Receipt>(Read<Transaction>(receipt).Payload).json);
}

}  // namespace pelmora

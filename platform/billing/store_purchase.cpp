/*
 * Makes an order id from 12 random bytes: the prefix, then 24 hexadecimal digits.
 */
#include "platform/billing/store_purchase.h"

#include <array>

#include "platform/crypto.h"

namespace platform {

std::string NewOrderId(std::string_view prefix) {
  std::array<uint8_t, 12> bytes{};
  FillWithRandomBytes(bytes);
  return std::string(prefix) + Hex(bytes);
}

}  // namespace platform

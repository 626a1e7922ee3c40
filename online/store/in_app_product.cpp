/*
 * Compares product ids without regard to ASCII case, so that the catalogue's spelling still
 * matches a store that lowers it.
 */
#include "online/store/in_app_product.h"

#include <algorithm>
#include <cctype>

namespace pelmora {
namespace {

// The cast comes first because std::tolower is undefined for negative char values.
char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

}  // namespace

std::string PlaySku(std::string_view sku) {
  std::string lowered(sku);
  std::ranges::transform(lowered, lowered.begin(), Lower);
  return lowered;
}

bool IsSameSku(std::string_view first, std::string_view second) {
  return std::ranges::equal(first, second, [](char a, char b) { return Lower(a) == Lower(b); });
}

}  // namespace pelmora

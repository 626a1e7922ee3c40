/*
 * Adds the city bonus, multiplied by the city's position, to the base yield: 100 with a bonus of
 * 10 gives 130 at index 3.
 */
#include "online/brand_coins/vantrel_power_data.h"

#include <limits>

#include "engine/core/numbers.h"

namespace pelmora {

int64_t YieldPerItem(int64_t pointsPerCrypto, int mapPointsPerCryptoBonus, int cityIndex) {
  const int64_t bonus = SaturatingMultiply<int64_t>(mapPointsPerCryptoBonus, cityIndex);
  return std::clamp<int64_t>(SaturatingAdd(pointsPerCrypto, bonus), std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max());
}

}  // namespace pelmora

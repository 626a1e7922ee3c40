#pragma once

#include "online/server/request_result.h"

namespace pelmora {

/// The three powers of the brand coin: the pool's size, its refill, and what a coin item is worth.
enum class VanrelPowerType { ManaCapacity, MamaFillingAmount, Score };

/// The price of a power's next level.
struct PriceResult {
  int64_t price = 0;
  std::string type;  ///< "money" or "starCoin".

  BIND_FIELDS(price, type)
};

/// The state of the powers, which answers carry and the account takes over as a whole.
struct BrandPowers {
  int pointsCapacityLv = 0;
  int pointsFillSpeedLv = 0;
  int pointsPerCryptoLv = 0;
  int64_t currentPointsFill = 0;
  int64_t pointsCapacity = 0;
  int64_t pointsFillSpeed = 0;  ///< Points a second.
  int64_t pointsPerCrypto = 0;
  int pointsPerCryptoBase = 0;
  int mapPointsPerCryptoBonus = 0;  ///< Extra points a coin item for each city index.
  PriceResult nextPointsCapacityPrice;
  PriceResult nextPointsFillSpeedPrice;
  PriceResult nextPointsPerCryptoPrice;
};

/// An answer that carries the player's name, balance and powers.
struct BrandPowersResult : RequestResult, BrandPowers {
  std::string nickName;
  int64_t starCoins = 0;

  BIND_BASE(RequestResult)
  BIND_FIELDS(nickName, starCoins, pointsCapacityLv, pointsFillSpeedLv, pointsPerCryptoLv, currentPointsFill,
              pointsCapacity, pointsFillSpeed, pointsPerCrypto, pointsPerCryptoBase, mapPointsPerCryptoBonus,
              nextPointsCapacityPrice, nextPointsFillSpeedPrice, nextPointsPerCryptoPrice)
};

/// The answer to upgrading a power.
struct UpgradeVantrelPowerResult : BrandPowersResult {};

/// The answer to exchanging coin items for brand coins.
struct PlayerEarnedPoint : RequestResult {
  int64_t starCoins = 0;
  int64_t currentPointsFill = 0;

  BIND_BASE(RequestResult)
  BIND_FIELDS(starCoins, currentPointsFill)
};

}  // namespace pelmora

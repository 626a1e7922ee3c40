#pragma once

#include "online/server/request_result.h"

namespace pelmora {

/// An answer that carries both balances that the server keeps.
struct BalancesResult : RequestResult {
  int64_t starCoins = 0;
  int64_t gem = 0;

  BIND_BASE(RequestResult)
  BIND_FIELDS(starCoins, gem)
};

/// The answer to a spend.
struct ActivateSpecialItemsResult : BalancesResult {};

/// The answer to reporting earned gems.
struct PlayerEarnedGemResult : BalancesResult {};

/// The answer to the purchase check, with what the purchase grants.
struct IAB_SendPurchaseResult : BalancesResult {
  int gemValue = 0;
  int moneyValue = 0;

  BIND_BASE(BalancesResult)
  BIND_FIELDS(gemValue, moneyValue)
};

/// A product that is sold through the store.
struct ShopItem {
  std::string sku;
  int price = 0;
  int64_t gemValue = 0;
  int64_t moneyValue = 0;
  std::string localizedPrice;

  BIND_FIELDS(sku, price, gemValue, moneyValue, localizedPrice)
};

/// Money that is sold for gems.
struct ShopMoneyPackItem {
  int amount = 0;
  int gemPrice = 0;

  BIND_FIELDS(amount, gemPrice)
};

/// The catalogue.
struct IAB_ShopItemsDetailsResult : RequestResult {
  std::vector<ShopItem> IABProducts;
  std::vector<ShopMoneyPackItem> MoneyPacks;

  BIND_BASE(RequestResult)
  BIND_FIELDS(IABProducts, MoneyPacks)
};

/// A prize in limited supply, sold for brand coins.
struct LimitedReward {
  int id = 0;
  std::string coinName;
  std::string coinNameFa;
  std::string coinAmount;
  std::string coinImage;
  int64_t price = 0;
  int64_t allCapacity = 0;
  int64_t capacity = 0;  ///< How many are left.
  int isExpired = 0;
  int64_t remainingTime = 0;
  int checkState = 0;

  BIND_FIELDS(id, coinName, coinNameFa, coinAmount, coinImage, price, allCapacity, capacity, isExpired, remainingTime,
              checkState)
};

/// The limited prizes.
struct LimitedRewardList : RequestResult {
  std::vector<LimitedReward> rewardsList;

  BIND_BASE(RequestResult)
  BIND_FIELDS(rewardsList)
};

/// The answer to buying a limited prize.
struct ClaimLimitedReward : RequestResult {
  int64_t starCoins = 0;

  BIND_BASE(RequestResult)
  BIND_FIELDS(starCoins)
};

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

struct ItemInfo;
class Seller;

/// One line of an order.
struct PurchaseInfo {
  int Remainder() const { return requestCount - collectedCount; }

  Asset<ItemInfo> itemInfo;
  int requestCount = 0;
  int collectedCount = 0;
};

/// What a customer came for, and how far along its road it is.
struct PurchaseList {
  static constexpr int kToQueue = 0, kToExit = 1;

  Ref<Seller> seller;  ///< It also selects the exit.
  PurchaseInfo purchaseInfo;
  int purchaseProgress = kToQueue;  ///< The next step of the road.
};

}  // namespace pelmora

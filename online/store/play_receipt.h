#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

// The engine store's purchase receipt: each record is read from a text field of the one before.

/// The whole receipt.
struct Transaction {
  std::string Payload;
  std::string Store;
  std::string TransactionID;

  BIND_FIELDS(Payload, Store, TransactionID)
};

/// The store's part of it, read from `Payload`.
struct Receipt {
  std::string json;
  std::string signature;
  std::string skuDetails;

  BIND_FIELDS(json, signature, skuDetails)
};

/// The purchase itself, read from `json`.
struct Details {
  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string purchaseTime;
  std::string purchaseState;
  std::string purchaseToken;
  std::string quantity;
  std::string acknowledged;

  BIND_FIELDS(orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken, quantity, acknowledged)
};

/// The details of a receipt text; throws when any of the three layers cannot be read.
Details ReadPlayReceipt(std::string_view receipt);

}  // namespace pelmora

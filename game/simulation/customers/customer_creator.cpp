/*
 * Hands out customers with a fresh order and takes them back for reuse. Each kind has its own
 * queue, and a new figure is built from the settings only when that queue is empty. Returned
 * customers go to the back and are taken from the front, so the one that has rested longest comes
 * first. The active count rises and falls with these two calls.
 */
#include "game/simulation/customers/customer_creator.h"

#include "framework/registry/service_locator.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/storages/limited_storage.h"

namespace pelmora {
namespace {

int DrawRequestCount(bool isVip, bool isSpecial, int min, int max) {
  // With min 2 and max 4, a special customer's bounds are 2 and 4, a VIP's are 4 and 12, and an
  // ordinary one's are 2 and 5. Special wins when both flags are set, as in Pool and NextLook.
  if (isSpecial) return Random().Range(min, max);
  if (isVip) return Random().Range(2 * min, 3 * max);
  return Random().Range(min, max + 1);
}

}  // namespace

Customer& CustomerCreator::CreatCustomer(Vec3 position, Seller& seller, bool createVipCustomer,
                                         bool createSpecialCustomer, int min, int max) {
  const PurchaseInfo line{.itemInfo = seller.storage->GetItemsInfo(),
                          .requestCount = DrawRequestCount(createVipCustomer, createSpecialCustomer, min, max)};

  Ref<Customer> customer;
  auto& pool = Pool(createVipCustomer, createSpecialCustomer);
  if (pool.empty()) {
    customer = NextLook(createVipCustomer, createSpecialCustomer).CreateAt(Self(), position).Get<Customer>();
  } else {
    customer = pool.front();
    pool.pop_front();
    // Moved while still switched off, so it does not appear for a moment where its last visit
    // ended.
    customer->Self().SetPosition(position);
    customer->Self().SetActive(true);
  }
  // The whole purchase list is replaced, so a reused customer does not carry on with the progress
  // of its last order.
  customer->Initialize(createVipCustomer, createSpecialCustomer, {.seller = seller, .purchaseInfo = line});
  ++activeCount;
  return *customer;
}

void CustomerCreator::DeActiveCustomer(Customer& customer) {
  // What a takeaway customer carries off must not come back with its next visit.
  while (const auto item = customer.storageController->GetItem()) Locate<ItemsManager>()->DeActiveItem(*item);

  customer.Self().SetActive(false);
  // The flags set by Initialize choose the queue, so they must not change during a visit. Call
  // this once for each visit: a second call would queue the same customer twice and lower the
  // count again.
  Pool(customer.IsVip, customer.IsSpecial).push_back(customer);
  --activeCount;
}

std::deque<Ref<Customer>>& CustomerCreator::Pool(bool isVip, bool isSpecial) {
  if (isSpecial) return dictionary[Special];
  return dictionary[isVip ? Vip : Normal];
}

const Template& CustomerCreator::NextLook(bool isVip, bool isSpecial) const {
  if (isSpecial) return customerSetting->GetSpecial();
  return isVip ? customerSetting->GetVip() : customerSetting->GetCustomer();
}

}  // namespace pelmora

/*
 * Takes customers from their arrival to the exit and watches the player's distance to the
 * difficult ones. Timed routines create them one by one for a counter, and SendToNextTask moves
 * each along by the progress kept in its order. At the exit they go back to the creator's pools.
 * The rows in sellerInfos link a counter to its positions and order sizes, and the two
 * awaited-guest flags are shared by the routines of all counters.
 */
#include "game/simulation/customers/customer_manager.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "game/events/occurrences/special_customer_occurrence.h"
#include "game/events/occurrences/vip_customer_occurrence.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/level/player_level_manager.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_creator.h"
#include "game/simulation/player/player.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/zones/tags.h"

namespace pelmora {
namespace {

constexpr int kHighestMinRequest = 8, kHighestMaxRequest = 9;
constexpr float kSolvingReach = 3;

}  // namespace

void CustomerManager::OnWake() {
  player = Locate<Player>();
  customerCreator = Locate<CustomerCreator>();
  // Counters added while this was switched off could not start a routine, so AddToSellers only
  // counted them. Their queues begin to fill here.
  for (int i = 0; i < sellerInQueueCount; ++i) {
    const Ref<Seller> seller = At(ActiveSellers, i);
    Start(CreateCustomers(seller, seller->MaxQueue, false));
  }
  Locate<PlayerLevelManager>()->OnLevelUp.Add(this, &CustomerManager::SetMinMaxRequestCount);
}

void CustomerManager::OnFirstRun() {
  // The first sizing waits for the buildings to load; later ones follow each level-up.
  Locate<BuildingPlaceManager>()->WhenLoaded({this, &CustomerManager::SetMinMaxRequestCount});
}

void CustomerManager::SetMinMaxRequestCount() {
  const int playerLevel = Locate<PlayerLevelManager>()->GetPlayerLevel();
  for (SellerInfo& info : sellerInfos) {
    // For a counter active from level 2 whose old max is 1, player level 6 gives a growth of 4 and
    // orders of 4 to 5. Level 20 gives 18, which the caps bring down to 8 and 9. An old max of 6
    // with a growth of 4 makes both bounds 6.
    const int growth = playerLevel - info.levelInWhichIsActive;
    const int oldMax = info.maxRequestCount;
    info.minRequestCount = oldMax > growth ? oldMax : std::min(growth, kHighestMinRequest);
    info.maxRequestCount = oldMax > growth + 1 ? oldMax : std::min(growth + 1, kHighestMaxRequest);
  }
}

// ---- Arrivals

void CustomerManager::AddToSellers(Seller& seller) {
  ActiveSellers.push_back(seller);
  if (Self().IsActiveInScene()) {
    Start(CreateCustomers(seller, seller.MaxQueue, false));
  } else {
    ++sellerInQueueCount;
  }
}

void CustomerManager::AddCustomer(Seller& seller, int amount) { Start(CreateCustomers(seller, amount, true)); }

// The seller is taken as a Ref by value because the routine goes on after its caller has returned.
// For an amount of 3, customers come about 1, 2 and 3 seconds after the start.
Routine CustomerManager::CreateCustomers(Ref<Seller> seller, int amount, bool defaultPosition) {
  for (int i = 0; i < amount; ++i) {
    co_await Seconds(StartCreateCustomersDelay);
    CreateNextCustomer(*seller, defaultPosition);
  }
}

void CustomerManager::CreateNextCustomer(Seller& seller, bool defaultPosition) {
  const bool vip = _createVipCustomer;
  // When both guests are awaited, the VIP comes first and the special flag stays set for a later
  // customer.
  const bool special = !vip && _createSpecialCustomer;
  const Ref<Customer> customer = CreateCustomer(seller, vip, special, defaultPosition);
  if (!customer) return;  // An awaited guest comes to another counter.

  if (vip) {
    // Cleared only now that the guest exists, so a counter without a row does not use up the
    // request.
    _createVipCustomer = false;
    OnVipCustomerCreated.Raise(*customer);
  } else if (special) {
    _createSpecialCustomer = false;
    OnSpecialCustomerCreated.Raise(*customer);
  }
}

Ref<Customer> CustomerManager::CreateCustomer(Seller& seller, bool vip, bool special, bool defaultPosition) {
  const SellerInfo* info = FindInfo(seller);
  // Without a row there is neither a starting point nor an order size.
  if (!info) return nullptr;

  const Object& start = defaultPosition ? *info->DefaultCustomerSpanPosition : *info->FirstCustomerSpanPosition;
  Customer& customer = customerCreator->CreatCustomer(start.Position(), seller, vip, special, info->minRequestCount,
                                                      info->maxRequestCount);
  SendToNextTask(customer);
  return customer;
}

// ---- The road

void CustomerManager::SendToNextTask(Customer& customer) {
  PurchaseList& order = customer.purchaseList;
  if (order.purchaseProgress == PurchaseList::kToQueue) {
    order.seller->AddCustomerToQueue(customer, customer.size, customer.Self().tag == tags::kSpecialCustomer);
  } else if (order.purchaseProgress == PurchaseList::kToExit) {
    if (const SellerInfo* info = FindInfo(*order.seller)) {
      const Vec3 exit = info->CustomerExitPosition->Position();
      customer.Go(exit, exit, false);
      // Added only for the walk out. OnInPosition also reports the arrival in the queue, and
      // listening from the start would switch the customer off there.
      customer.OnInPosition.Add(this, &CustomerManager::CustomerInExitPosition);
    }
  }
  // Progress moves on whichever branch was taken, so an extra call also counts as a step.
  ++order.purchaseProgress;
}

void CustomerManager::CustomerInExitPosition(Customer& customer) {
  // The same object returns from the pool for another visit; a handler left behind would remove it
  // at its first stop.
  customer.OnInPosition.Remove(this, &CustomerManager::CustomerInExitPosition);
  // The kind is told by the occurrence component on the customer, not by its IsVip and IsSpecial
  // flags.
  if (customer.Self().TryGet<VIPCustomerOccurrence>()) {
    OnVipCustomerLeaves.Raise();
  } else if (customer.Self().TryGet<SpecialCustomerOccurrence>()) {
    OnSpecialCustomerLeaves.Raise();
  }
  customerCreator->DeActiveCustomer(customer);
}

const CustomerManager::SellerInfo* CustomerManager::FindInfo(const Seller& seller) const {
  for (const SellerInfo& info : sellerInfos) {
    if (info.seller.Get() == &seller) return &info;
  }
  return nullptr;
}

// ---- Problems

void CustomerManager::AddToDifficultCustomers(Customer& customer) { difficultCustomers.push_back(customer); }

void CustomerManager::RemoveFromDifficultCustomer(Customer& customer) {
  const auto found = std::ranges::find(difficultCustomers, Ref<Customer>(customer));
  // A customer that is not in the list is passed over, so removing it twice does no harm.
  if (found != difficultCustomers.end()) difficultCustomers.erase(found);
}

void CustomerManager::OnPhysicsStep() {
  // The first step of a walk breaks off all solving, and the flag then lets the remaining steps
  // skip the list. Once the player stands still the flag clears, and distances are measured on
  // every step.
  if (player->IsMoving && failDifficultCustomerProblemSolving) return;
  failDifficultCustomerProblemSolving = player->IsMoving;

  // Counting down keeps the indexes still to come valid if a call takes the present customer out
  // of the list.
  for (int i = Count(difficultCustomers) - 1; i >= 0; --i) {
    Customer& customer = *difficultCustomers[i];
    const float distance = glm::length(engine::Flat(customer.Self().Position() - player->Self().Position()));
    // Standing still at 2.5 starts the solving and at 3.5 breaks it off; exactly 3 still counts as
    // near. Repeating either call is harmless, because the customer remembers whether its bar is
    // being filled.
    if (player->IsMoving || distance > kSolvingReach) {
      customer.FailProblemSolving();
    } else {
      customer.StartProblemSolving();
    }
  }
}

}  // namespace pelmora

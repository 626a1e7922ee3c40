// The seller's queue: how it moves up, and how a phone call blocks it.

#include "game/simulation/customers/customer.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "game/simulation/sellers/purchase_list_dialog.h"
#include "game/simulation/sellers/seller.h"

namespace pelmora {
namespace {

constexpr int kLeastAroundCaller = 3;  ///< Customers in front of a caller, and as many behind.

bool MayStartCalling(const Customer& customer) {
  return !customer.IsVip && !customer.IsSpecial && !customer.isDifficultCustomer && customer.CustomerInPosition;
}

}  // namespace

// The first counter matters only during a call, when a newcomer lines up behind the caller;
// CreateDifficultCustomer sets it afresh. The request count stops at zero, so a customer who was
// not asked for does no harm to it.
void Seller::AddCustomerToQueue(Customer& customer, float size, bool isSpecial) {
  ++difficultCustomerBeforeCustomerCount;
  customerRequestCount = std::max(customerRequestCount - 1, 0);
  CustomerQueue.AddToQueue(customer, size, isSpecial);
}

void Seller::RemoveCustomerFromQueue() {
  // Reset before the queue changes, because OnChangeCustomerQueue calls a new head to the counter
  // only while this is false.
  customerIsShopping = false;
  CustomerQueue.RemoveInQueue();
}

// Moves customers up to the places that match their index. It stops at a caller: those in front
// close up, while SetCustomersAngry deals with those behind.
void Seller::OnChangeCustomerQueue(const Entries& entries) {
  for (int index = 0; index < Count(entries); ++index) {
    Customer& customer = *entries[index].person;
    if (customer.isDifficultCustomer) return SetCustomersAngry(index, entries);
    if (StandsAt(customer, index)) continue;

    // The flag keeps a head who is still walking from being subscribed twice when the queue
    // changes again.
    if (index == 0 && !customerIsShopping) {
      customerIsShopping = true;
      customer.OnInPosition.Add(this, &Seller::OnFirstCustomerInPosition);
    }
    SendTo(customer, index);
  }
}

// The panel opens only now, when the customer has reached the counter, and shows that customer's
// order.
void Seller::OnFirstCustomerInPosition(Customer& customer) {
  customer.OnInPosition.Remove(this, &Seller::OnFirstCustomerInPosition);
  purchaseListDialog->Show();
  purchaseListDialog->RefreshList(GetPurchaseInfos());
}

bool Seller::StandsAt(const Customer& customer, int index) const {
  return glm::length(customer.Self().Position() - CustomerQueue.GetPositionForIndex(index)) <= CustomerDistanceChecker;
}

void Seller::SendTo(Customer& customer, int index) const {
  customer.Go(CustomerQueue.GetPositionForIndex(index), CustomerQueue.GetPositionForIndex(index - 1), false);
}

// Candidates need three customers on either side: a line of 8 offers indices 3 and 4, and a line
// of fewer than 7 offers none, so the call returns false and changes nothing.
bool Seller::CreateDifficultCustomer() {
  const Entries& entries = CustomerQueue.GetQueueList();
  std::vector<int> candidates;
  for (int index = kLeastAroundCaller; index < Count(entries) - kLeastAroundCaller; ++index) {
    if (MayStartCalling(*entries[index].person)) candidates.push_back(index);
  }
  if (candidates.empty()) return false;

  const int index = Random().Pick(candidates);
  ActiveDifficultCustomer = true;
  DifficultCustomerPositionIndex = index;
  // Counts the caller too: index 3 of 8 gives 5.
  difficultCustomerBeforeCustomerCount = Count(entries) - index;
  CurrentDifficultCustomer = entries[index].person;

  CurrentDifficultCustomer->OnSolvedProblem.Add(this, &Seller::OnSolvedDifficultCustomerProblem);
  CurrentDifficultCustomer->CreateProblem(DifficultCustomerType::Call);
  difficultCustomerManager->ShowArrow(*this);
  SetCustomersAngry(index, entries);
  OnDifficultCustomerReady.Raise(*this);
  OnDifficultCustomerCreated.Raise(*this);
  return true;
}

void Seller::SetCustomersAngry(int difficultIndex, const Entries& entries) {
  for (int index = difficultIndex + 1; index < Count(entries); ++index) {
    Customer& customer = *entries[index].person;
    // The line keeps its places behind the caller, however many in front have left.
    const int place = DifficultCustomerPositionIndex + index - difficultIndex;
    if (StandsAt(customer, place)) {
      customer.StartAngry();
    } else {
      // One who is still walking gets angry on arrival, not on the way.
      customer.OnInPosition.AddOnce(this, &Seller::OnSetCustomersAngry);
      SendTo(customer, place);
    }
  }
}

void Seller::OnSetCustomersAngry(Customer& customer) {
  customer.OnInPosition.Remove(this, &Seller::OnSetCustomersAngry);
  // The call may have been solved during the walk; the index is then -1 and the customer stays
  // calm.
  if (DifficultCustomerPositionIndex > 0) customer.StartAngry();
}

// Calms those behind the caller, then lets the line close up.
void Seller::OnSolvedDifficultCustomerProblem(Customer& customer) {
  bool isBehind = false;
  for (const QueueInfo<Customer>& entry : CustomerQueue.GetQueueList()) {
    if (isBehind) entry.person->StopAngry();
    // Updated after the check, so the caller itself is not told to calm down.
    isBehind = isBehind || entry.person.Get() == &customer;
  }

  // Cleared before the line moves, so that customers who arrive from now on do not turn angry.
  DifficultCustomerPositionIndex = -1;
  customer.OnSolvedProblem.Remove(this, &Seller::OnSolvedDifficultCustomerProblem);
  OnChangeCustomerQueue(CustomerQueue.GetQueueList());
  difficultCustomerManager->SolvedDifficultCustomerProblem(*this);
  ActiveDifficultCustomer = false;
}

}  // namespace pelmora

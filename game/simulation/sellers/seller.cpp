/*
 * Sells the first customer's order item by item while the work place is staffed. OnPhysicsStep
 * starts a sale or abandons the running one; SellItem waits out the building's time, takes the
 * money and hands over one item, and the next step starts the next. When the order is complete,
 * HandOver calls the virtual SendCustomer, where derived counters move the customer on before the
 * base version refills the queue. isActiveTask ties these together and allows one sale at a time.
 */
#include "game/simulation/sellers/seller.h"

#include "framework/registry/service_locator.h"
#include "framework/widgets/progress_bar_visual.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/sellers/purchase_list_dialog.h"
#include "game/simulation/storages/limited_storage.h"

namespace pelmora {

void Seller::OnWake() {
  purchaseListDialog->Hide();
  if (const auto skins = buildingPlaceController->buildingSkinController) {
    skins->OnChangeSkinData.Add(this, &Seller::OnChangeSkin);
  }
  difficultCustomerManager = Locate<DifficultCustomerManager>();
  difficultCustomerManager->AddToControllers(*this);
  customerManager = Locate<CustomerManager>();
}

void Seller::OnFirstRun() {
  CustomerQueue.OnChangeQueue.Add(this, &Seller::OnChangeCustomerQueue);
  Locate<BuildingPlaceManager>()->WhenLoaded({this, &Seller::OnCheckIsActive});
  progressBarVisual->StopProgressBar();
}

// Subscribes itself again while the building is inactive. Only an active building takes its
// capacity from the skin and joins the customer manager's sellers.
void Seller::OnCheckIsActive() {
  Event<>& activated = buildingPlaceController->OnBuildingActivated;
  if (!buildingPlaceController->Active()) return activated.AddOnce(this, &Seller::OnCheckIsActive);

  activated.Remove(this, &Seller::OnCheckIsActive);
  OnChangeSkin();
  customerManager->AddToSellers(*this);
}

void Seller::OnChangeSkin() { storage->SetCapacity(buildingPlaceController->GetCapacity()); }

Customer& Seller::FirstCustomer() const { return *At(CustomerQueue.GetQueueList(), 0).person; }

// The count comes first, since FirstCustomer throws on an empty queue.
bool Seller::CheckWorkerCanNotWork() const {
  return CustomersCount() == 0 || !FirstCustomer().CustomerInPosition || storage->ItemIsNoReady();
}

bool Seller::CustomerRequestCompleted() const { return FirstCustomer().purchaseList.purchaseInfo.Remainder() <= 0; }

// isActiveTask is tested first, so a sale that has ended never reaches FirstCustomer here.
bool Seller::CanAddToCustomer() const {
  return isActiveTask && storage->ReadyItemCount() > 0 && !CustomerRequestCompleted();
}

std::vector<PurchaseInfo> Seller::GetPurchaseInfos() const { return {FirstCustomer().purchaseList.purchaseInfo}; }

void Seller::OnPhysicsStep() {
  if (workPlace->Working()) {
    StartTask();
  } else if (isActiveTask) {
    AbandonTask();
  }
}

void Seller::StartTask() {
  if (CustomersCount() == 0) return;
  const Customer& first = FirstCustomer();
  if (first.isDifficultCustomer) {
    ReportFailure();
  } else if (!isActiveTask && first.CustomerInPosition) {
    // Set before the routine starts, because SellItem goes through CanAddToCustomer, which is
    // false without it.
    isActiveTask = true;
    sale = Start(SellItem());
  }
}

void Seller::AbandonTask() {
  EndTask();
  OnEndWork.Raise();
  OnFailedCustomerWork.Raise();
  sale.Stop();
  progressBarVisual->StopProgressBar();
}

Routine Seller::SellItem() {
  // Held across the wait, so that the item goes to the customer for whom the sale began.
  const Ref<Customer> customer = FirstCustomer();
  if (CanAddToCustomer()) {
    const float duration = buildingPlaceController->GetTime();
    progressBarVisual->CompleteProgressBar(duration);
    progressBarVisual->SetProgressBarPosition(customer->Self().Position());
    co_await Seconds(duration);
    progressBarVisual->StopProgressBar();
    moneyPlaceController->AddMoney(buildingPlaceController->GetMoney(false), true);
  }

  // Asked again because the stock or the task may have changed during the wait. A customer who is
  // fully served but still at the head fails both checks, so the routine ends at once with a
  // failure report.
  if (CanAddToCustomer()) {
    HandOver(*customer);
  } else {
    ReportFailure();
  }
  EndTask();
}

void Seller::HandOver(Customer& customer) {
  customer.storageController->AddItem(*storage->GetItem(), true);
  ++customer.purchaseList.purchaseInfo.collectedCount;
  purchaseListDialog->RefreshList(GetPurchaseInfos());
  OnSellItemToCustomer.Raise();
  if (!CustomerRequestCompleted()) return;

  OnEndWork.Raise();
  purchaseListDialog->Hide();
  // Comes last: it may take the customer out of the queue, after which FirstCustomer is someone
  // else or throws.
  SendCustomer();
}

void Seller::ReportFailure() {
  OnFailedCustomerWork.Raise();
  OnEndWork.Raise();
}

void Seller::SendCustomer() {
  // The places in front of a caller stay empty until the line moves again.
  const int placesTaken = ActiveDifficultCustomer
                              ? difficultCustomerBeforeCustomerCount + DifficultCustomerPositionIndex
                              : CustomersCount();
  // If a caller stops at place 3 in a line of 8, the places taken are 5 + 3 = 8. They stay 8 while
  // those in front leave, so with MaxQueue at 8 nobody new is asked for.
  const int amount = MaxQueue - customerRequestCount - placesTaken;
  customerManager->AddCustomer(*this, amount);
  customerRequestCount = std::max(amount, 0);
}

}  // namespace pelmora

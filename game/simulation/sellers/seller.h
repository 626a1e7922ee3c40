#pragma once

#include "game/simulation/customers/purchase_list.h"
#include "game/simulation/customers/queue_system.h"
#include "game/simulation/difficult_customers/difficult_customer_controller.h"
#include "game/simulation/workers/work_place.h"

namespace pelmora {

class BuildingPlaceController;
class CustomerManager;
class DifficultCustomerManager;
class LimitedStorage;
class MoneyPlaceController;
class ProgressBarVisual;
class PurchaseListDialog;

/// A counter. While it is staffed it hands the first customer of its queue one item every building time, and pays for
/// each into its pile. Its kinds decide where a served customer goes.
class Seller : public Component, public IWorkPlace, public IDifficultCustomerController {
 public:
  void AddCustomerToQueue(Customer& customer, float size, bool isSpecial);
  void RemoveCustomerFromQueue();
  void EndTask() { isActiveTask = false; }

  bool CheckWorkerCanNotWork() const override;
  int CustomersCount() const { return CustomerQueue.QueueCount(); }
  Object& SellerTransform() const { return Self(); }

  // These three are about the first customer, and throw when there is none.
  bool CustomerRequestCompleted() const;
  bool CanAddToCustomer() const;
  std::vector<PurchaseInfo> GetPurchaseInfos() const;

  DifficultCustomerType GetDifficultCustomerType() const override { return DifficultCustomerType::Call; }
  /// One in the middle of a long queue starts a phone call, and holds up all behind.
  bool CreateDifficultCustomer() override;
  void OnSolvedDifficultCustomerProblem(Customer& customer) override;

  Ref<LimitedStorage> storage;  ///< The shelf.
  Ref<WorkPlace> workPlace;
  Ref<PurchaseListDialog> purchaseListDialog;
  int MaxQueue = 8;
  QueueSystem<Customer> CustomerQueue;
  int DifficultCustomerPositionIndex = -1;  ///< The place in line at which the caller stopped.

  Event<> OnSellItemToCustomer;
  Event<> OnFailedCustomerWork;

 protected:
  void OnWake() override;

  /// The first customer's order is complete. By itself it only asks for customers to refill the queue.
  virtual void SendCustomer();
  Customer& FirstCustomer() const;

  Ref<CustomerManager> customerManager;

 private:
  using Entries = QueueSystem<Customer>::List;
  static constexpr float CustomerDistanceChecker = 0.5f;  ///< This near to its place, a customer stays put.

  void OnFirstRun() override;
  void OnPhysicsStep() override;
  void OnCheckIsActive();
  void OnChangeSkin();

  // Selling.
  void StartTask();
  void AbandonTask();
  Routine SellItem();
  void HandOver(Customer& customer);
  void ReportFailure();

  // The queue.
  void OnChangeCustomerQueue(const Entries& entries);
  void OnFirstCustomerInPosition(Customer& customer);
  bool StandsAt(const Customer& customer, int index) const;
  void SendTo(Customer& customer, int index) const;
  void SetCustomersAngry(int difficultIndex, const Entries& entries);
  void OnSetCustomersAngry(Customer& customer);

  Ref<ProgressBarVisual> progressBarVisual;
  Ref<MoneyPlaceController> moneyPlaceController;
  Ref<BuildingPlaceController> buildingPlaceController;

  Ref<DifficultCustomerManager> difficultCustomerManager;
  RoutineHandle sale;
  bool isActiveTask = false;                     ///< An item is being sold.
  bool customerIsShopping = false;               ///< The first customer has been called to the counter.
  int customerRequestCount = 0;                  ///< Asked for, and not yet in line.
  int difficultCustomerBeforeCustomerCount = 0;  ///< The caller and all behind.

  BIND_FIELDS(progressBarVisual, storage, MaxQueue, CustomerQueue, moneyPlaceController, buildingPlaceController,
              workPlace, purchaseListDialog)
};

}  // namespace pelmora

#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlaceController;
class Customer;
class ITableManager;
class MoneyPlaceController;
class StorageController;
class Table;
class TableTrash;

/// One seat of a table, booked by one customer at a time.
class Chair : public Component {
 public:
  Object& ChairTransform() const { return Self(); }

  Ref<Customer> customer;  ///< Who booked it.
  bool IsReserve = false;
  bool CustomerIsSitting = false;
  Ref<Table> table;
};

/// A table where customers sit down with what they bought, eat it once every seat is taken, and leave trash that the
/// player must clear, and money on the table's pile.
class Table : public Component {
 public:
  /// It is clean and has a seat that nobody has booked.
  bool IsUsable() const;
  bool IsEmpty() const { return EmptySpaceCount == Count(chairs); }

  /// Books the first free seat for the customer, who walks to it.
  void AddCustomer(Customer& customer);

  int EmptySpaceCount = 0;
  Event<> OnTableCleaned;

 private:
  void OnWake() override;
  void OnFirstRun() override;
  void OnDestroy() override;

  void OnCustomerArrived(Customer& customer);
  Routine Eat();
  void CheckClean();

  std::vector<Ref<Chair>> chairs;
  Ref<StorageController> storageController;  ///< What the seated customers put on the table.
  Ref<TableTrash> tableTrash;
  Ref<MoneyPlaceController> moneyPlaceController;
  Ref<BuildingPlaceController> buildingPlaceController;  ///< Its time paces the eating.
  bool _tableIsNotClean = false;
  ITableManager* tableManager = nullptr;

  BIND_FIELDS(chairs, storageController, tableTrash, moneyPlaceController, buildingPlaceController)
};

}  // namespace pelmora

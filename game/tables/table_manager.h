#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace pelmora {

class Customer;
class CustomerManager;
class ItemReference;
struct ItemInfo;
class Table;

/// What the tables of a scene ask of the one who seats customers at them.
class ITableManager {
 public:
  virtual void AddToTables(Table& table) = 0;
  virtual bool TableIsUsable() const = 0;
  virtual void SendToTable(Customer& customer) = 0;

  /// A table has been cleaned, and may take customers again.
  Event<> OnTableIsUsable;

  virtual ItemReference& CreateTrash() = 0;
  virtual void CustomerLeft(Customer& customer) = 0;

 protected:
  ~ITableManager() = default;
};

/// Seats customers at the tables of its scene, makes the trash that they leave, and sends them on when they have eaten.
class TableManager : public Component, public ITableManager {
 public:
  void AddToTables(Table& table) override;
  bool TableIsUsable() const override;
  void SendToTable(Customer& customer) override;
  ItemReference& CreateTrash() override;
  void CustomerLeft(Customer& customer) override;

  const std::vector<Ref<Table>>& Tables() const { return tables; }

 private:
  void OnTableCleaned() { OnTableIsUsable.Raise(); }

  Asset<ItemInfo> trashInfo;
  std::vector<Ref<Table>> tables;
  Ref<CustomerManager> customerManager;

  BIND_FIELDS(trashInfo, customerManager)
};

}  // namespace pelmora

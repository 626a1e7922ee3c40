#include "game/tables/table_manager.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/items/items_manager.h"
#include "game/tables/table.h"

namespace pelmora {

void TableManager::AddToTables(Table& table) {
  tables.emplace_back(table);
  table.OnTableCleaned.Add(this, &TableManager::OnTableCleaned);
}

bool TableManager::TableIsUsable() const {
  return std::ranges::any_of(tables, [](const Ref<Table>& table) { return table->IsUsable(); });
}

void TableManager::SendToTable(Customer& customer) {
  std::vector<Table*> usable;
  for (const Ref<Table>& table : tables) {
    if (table->IsUsable()) usable.push_back(table.Get());
  }
  if (usable.empty()) return;
  // A table that has begun to fill is filled first, so that its guests can eat; all empty, any of them will do.
  Table* chosen = *std::ranges::min_element(usable, {}, [](const Table* table) { return table->EmptySpaceCount; });
  if (std::ranges::all_of(usable, &Table::IsEmpty)) chosen = Random().Pick(usable);
  chosen->AddCustomer(customer);
}

ItemReference& TableManager::CreateTrash() { return Locate<ItemsManager>()->GetItem(trashInfo); }

void TableManager::CustomerLeft(Customer& customer) { customerManager->SendToNextTask(customer); }

}  // namespace pelmora

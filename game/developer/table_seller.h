#pragma once

#include "game/simulation/sellers/seller.h"

namespace pelmora {

class TableManager;

/// A counter of the developer's scene whose customers go on to the tables. While no table is free, the served one
/// waits at the head of the queue.
class TableSeller : public Seller {
 private:
  void OnWake() override;
  void SendCustomer() override;
  void OnTableIsUsable();

  Ref<Object> tableInUseless;  ///< The sign that no table is free.
  Ref<TableManager> tableManager;
  bool customerIsWaitingForUsableTable = false;

  BIND_BASE(Seller)
  BIND_FIELDS(tableInUseless, tableManager)
};

}  // namespace pelmora

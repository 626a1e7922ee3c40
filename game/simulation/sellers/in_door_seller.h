#pragma once

#include "game/simulation/sellers/seller.h"

namespace pelmora {

class SportsMachineManager;

/// A counter whose customers go on to a machine. While none is free, the served one waits at the head of the queue.
class InDoorSeller : public Seller {
 private:
  void OnWake() override;
  void SendCustomer() override;
  void OnTableIsUsable();

  Ref<Object> tableInUseless;  ///< The sign that no machine is free.
  Ref<SportsMachineManager> sportsMachineManager;
  bool customerIsWaitingForUsableTable = false;

  BIND_BASE(Seller)
  BIND_FIELDS(tableInUseless, sportsMachineManager)
};

}  // namespace pelmora

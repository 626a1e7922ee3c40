/*
 * Shows its own object and, on closing, lets the controller take map taps again.
 */
#include "game/progression/map/map_lock_dialog.h"

#include "game/progression/map/map_items_controller.h"

namespace pelmora {

void MapLockDialog::Open() { Self().SetActive(true); }

void MapLockDialog::OnClickCloseDialog() {
  mapItemsController->OnCloseLockDialog();
  Self().SetActive(false);
}

}  // namespace pelmora

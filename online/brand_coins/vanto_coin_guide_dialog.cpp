/*
 * Opens one of two guides, depending on whether the place manager is active, which is read anew at
 * each opening.
 */
#include "online/brand_coins/vanto_coin_guide_dialog.h"

#include "framework/registry/service_locator.h"
#include "online/brand_coins/vantrel_place_manager.h"

namespace pelmora {

void VantoCoinGuideDialog::Initialize() {
  vantrelPlaceManager = Locate<VantrelPlaceManager>();
  initialized = true;
}

void VantoCoinGuideDialog::OpenDialog() {
  // Opening works without an earlier call to `Initialize`.
  if (!initialized) Initialize();
  Self().SetActive(true);
  mainGuideDialog->SetActive(vantrelPlaceManager->isActive);
  subGuideDialog->SetActive(!vantrelPlaceManager->isActive);
}

}  // namespace pelmora

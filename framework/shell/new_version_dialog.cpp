/*
 * Hands the update button's press to the helper that opens the page.
 */
#include "framework/shell/new_version_dialog.h"

#include "framework/device/keslin_android_helper.h"

namespace pelmora {

void NewVersionDialog::UpdateButton() { KeslinAndroidHelper::instance->OpenGoogleGamePage(); }

}  // namespace pelmora

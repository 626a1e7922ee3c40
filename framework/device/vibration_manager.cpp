/*
 * A request for feedback reads the player's setting, then takes the rich or the plain path by what
 * the phone was found to support on waking.
 */
#include "framework/device/vibration_manager.h"

#include "framework/registry/singleton.h"
#include "framework/saves/save_manager.h"
#include "platform/device.h"

namespace pelmora {

void VibrationManager::Vibration(HapticType type) {
  // The setting is read at each call, so a change takes effect at once; without a saved value,
  // vibration is on.
  if (!SaveManager::Load(SaveManager::VibrationIsOn, true)) return;
  platform::Handset& handset = Service<platform::Device>().handset;
  if (hapticsSupported) {
    handset.PlayHaptic(type);
  } else {
    handset.Vibrate();
  }
}

void VibrationManager::OnWake() {
  // An instance that does not become the current one stops here and leaves hapticsSupported false.
  if (!BecomeSingleton(Current, *this, Lasts::Scene)) return;
  hapticsSupported = Service<platform::Device>().handset.supportsHaptics;
}

}  // namespace pelmora

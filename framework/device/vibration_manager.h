#pragma once

#include "framework/vocabulary.h"
#include "platform/handset/haptic_type.h"

namespace pelmora {

using platform::HapticType;

/// Plays haptic feedback unless the player has switched it off. Each scene brings its own.
class VibrationManager : public Component {
 public:
  static inline Ref<VibrationManager> Current;

  /// A phone without haptics vibrates plainly instead.
  void Vibration(HapticType type);

 private:
  void OnWake() override;

  bool hapticsSupported = false;

  BIND_METHODS(Vibration)
};

}  // namespace pelmora

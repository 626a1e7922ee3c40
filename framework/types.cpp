#include "framework/types.h"

#include "engine/data/type_registry.h"
#include "framework/actions/game_actions_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_button.h"
#include "framework/audio/sound_library.h"
#include "framework/audio/sound_on_show.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/notification_manager.h"
#include "framework/device/vibration_manager.h"
#include "framework/registry/service_register.h"
#include "framework/timing/time_scale_manager.h"

namespace pelmora {

void AddFrameworkTypes(engine::TypeRegistry& types) {
  types.Add<ServiceRegister, GameActionsManager, TimeScaleManager>();
  types.Add<AnalyticsManager, NotificationManager, VibrationManager>();
  types.Add<AudioManager, SoundButton, SoundLibrary, SoundOnShow>();
}

}  // namespace pelmora

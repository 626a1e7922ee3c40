/*
 * Enters the framework's component types into the type registry that the caller passes in. The
 * types are given as template arguments, so the list is fixed at compile time and each type needs
 * its header among the includes above. The calls roughly follow the framework's folders: general
 * services, device, progress, audio, texts with toasts, and widgets with the shell.
 */
#include "framework/types.h"

#include "engine/data/type_registry.h"
#include "framework/actions/game_actions_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_button.h"
#include "framework/audio/sound_effect.h"
#include "framework/audio/sound_library.h"
#include "framework/audio/sound_on_show.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/banner_system.h"
#include "framework/device/invitation_sharing.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/device/notification_manager.h"
#include "framework/device/purchase_sheet_dialog.h"
#include "framework/device/rating_dialog.h"
#include "framework/device/vibration_manager.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_register.h"
#include "framework/shell/level_guide_dialog.h"
#include "framework/shell/lvl_to_lvl_guide_item.h"
#include "framework/texts/localization_manager.h"
#include "framework/texts/localization_string.h"
#include "framework/timing/time_scale_manager.h"
#include "framework/toasts/device_notices.h"
#include "framework/toasts/toast_manager.h"
#include "framework/toasts/toast_reference.h"
#include "framework/widgets/click_collider_event_controller.h"
#include "framework/widgets/extra_button_manager.h"
#include "framework/widgets/line_curve.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/progress_bar_visual.h"
#include "framework/widgets/scroll_to_item.h"

namespace pelmora {

// A new component type needs both its include and a place in one of these calls. DateSystem and
// TimeCounterSystem are absent because they are not Components. UpdateHook is one, but it is local
// to its source file and is added to its object directly by code.
void AddFrameworkTypes(engine::TypeRegistry& types) {
  types.Add<ServiceRegister, GameActionsManager, TimeScaleManager>();
  types.Add<AnalyticsManager, NotificationManager, VibrationManager, KeslinAndroidHelper>();
  types.Add<RatingDialog, NativeAndroidTextSharing, ShareHandle, BannerSystem, PurchaseSheetDialog>();
  types.Add<PropertiesManager>();
  types.Add<AudioManager, SoundButton, SoundEffect, SoundLibrary, SoundOnShow>();
  types.Add<LocalizationManager, LocalizationString, ToastManager, ToastReference, DeviceNotices>();
  types.Add<ProgressBar, ProgressBarVisual, ExtraButtonManager, ClickColliderEventController, ScrollToItem>();
  types.Add<LevelGuideDialog, LvlToLvlGuideItem, LineRenderedr_DrawCurve>();
}

}  // namespace pelmora

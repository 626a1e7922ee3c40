/*
 * Hands the shell's component types to the engine's type registry, in one function made of grouped
 * Add calls. It keeps no state of its own; the registry passed in receives everything. Headers
 * such as ui_manager.h only forward-declare Camera and CanvasGroup, so the engine headers included
 * here supply the full definitions beside the components that refer to them.
 */
#include "framework/shell/types.h"

#include "engine/data/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/shell/arrow_line.h"
#include "framework/shell/arrow_line_manager.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/camera_map_manager.h"
#include "framework/shell/check_internet_connection.h"
#include "framework/shell/game_manager.h"
#include "framework/shell/game_settings_dialog.h"
#include "framework/shell/layout_components.h"
#include "framework/shell/loading_page.h"
#include "framework/shell/localize_objects_active.h"
#include "framework/shell/logo_motion_scene_manager.h"
#include "framework/shell/new_version_dialog.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "framework/shell/select_language_dialog.h"
#include "framework/shell/splash_screen_manager.h"
#include "framework/shell/ui_adjust_position.h"
#include "framework/shell/ui_manager.h"
#include "framework/shell/video_player_manager.h"
// What the game manager reads of a city.
#include "engine/render/material.h"
#include "game/progression/cities/city_info.h"
#include "game/simulation/items/item_info.h"

namespace pelmora {

// The list is kept by hand: a component whose header is included above but which is not named in a
// call here is not added by this function. Types nested in a component, such as UIManager's
// UIReference, are not named separately; only their owner is.
void AddShellTypes(engine::TypeRegistry& types) {
  types.Add<CameraManager, CameraMapManager>();
  types.Add<UIManager, UI_AdjustPosition>();
  types.Add<GameManager, CheckInternetConnection, GameSettingsDialog, LocalizeObjectsActive>();
  types.Add<DialogController, AdjustAngleToCamera, JoystickSizeController, NewContentSizeFitter>();
  types.Add<Arrow, ArrowOnScreenManager, ArrowLine, ArrowLineManager>();
  types.Add<PropertyItemParticleAnimation, PropertyItemParticleAnimationManager>();
  types.Add<LogoMotionSceneManager, SplashScreenManager, SelectLanguageDialog, LoadingPage, NewVersionDialog>();
  types.Add<VideoPlayerManager>();
}

}  // namespace pelmora

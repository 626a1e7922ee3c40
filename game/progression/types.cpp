/*
 * Registers the progression components with the engine's type registry in one function, grouped by
 * feature. It keeps no state of its own: the registry belongs to the caller and is filled through
 * the reference.
 */
#include "game/progression/types.h"

#include "engine/data/type_registry.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/widgets/progress_bar.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/building_skins/building_skin_dialog_item.h"
#include "game/progression/building_skins/building_skin_manager.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/cut_scenes/cut_scene.h"
#include "game/progression/cut_scenes/cut_scene_manager.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/player_skins/player_skin_place.h"
#include "game/progression/player_skins/player_skin_reference.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_dialog.h"
#include "game/progression/shop/shop_dialog_free_reward.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/progression/upgrades/upgrade_power_place.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

// Types are passed as template arguments, so renaming or removing a class breaks the build here
// instead of leaving a stale name behind. A newly written class is not picked up by itself and has
// to be added to a list.
void AddProgressionTypes(engine::TypeRegistry& types) {
  // Managers of several features share this call, while other managers, such as those for building
  // skins and cut scenes, are listed with their own group.
  types.Add<LevelUpDialog, LevelUpItem, PlayerLevelManager, PlayerSkinManager, ShopManager, UpgradePowerManager>();
  types.Add<NotEnoughItem_Dialog, NotEnoughItem_Item>();
  types.Add<ShopDialog, ShopDialogItem, ShopDialogFreeReward, ShopDialogFreeRewardItem>();
  types.Add<BuildingSkinManager, BuildingSkinDialog, BuildingSkinDialogItem>();
  types.Add<PlayerSkinDialog, PlayerSkinPlace, PlayerSkinReference>();
  types.Add<UpgradePowerDialog, UpgradePowerPlace, UpgradePowerPlaceManager, UpgradePowerReference>();
  // The base dialog and both dialogs derived from it are named separately, as are the tutorial
  // manager and the component that hands it the steps.
  types.Add<FirstTutorialManager, FirstTutorialReference, TutorialDialog, BitcoinTutorialDialog, PlayerMoveTutorial>();
  types.Add<CutSceneManager, CutSceneReference, CutScene, OpeningGymCutScene, StartIdeaCutScene>();
}

}  // namespace pelmora

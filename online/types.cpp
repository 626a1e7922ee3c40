/*
 * Hands the online classes named in the lists below to the engine's type registry. One function
 * makes a run of Add calls on the registry that the caller passes in, grouped roughly by feature
 * folder. It keeps no state of its own and returns nothing, so its effect is on that registry
 * alone. The classes are template arguments and have to be declared first, which is why so many
 * feature headers are included here. A new online class needs its header above and its name in one
 * of the lists.
 */
#include "online/types.h"

#include "engine/data/type_registry.h"
#include "engine/ui/vector_image.h"
#include "online/ads/ad_test.h"
#include "online/ads/ads_ui_handler.h"
#include "online/brand_coins/vanto_coin_guide_dialog.h"
#include "online/brand_coins/vantrel_dialog.h"
#include "online/brand_coins/vantrel_item_reference.h"
#include "online/brand_coins/vantrel_manager.h"
#include "online/brand_coins/vantrel_place_controller.h"
#include "online/brand_coins/vantrel_place_manager.h"
#include "online/brand_coins/vantrel_power_manager.h"
#include "online/brand_coins/vantrel_power_upgrade_dialog.h"
#include "online/limited_prizes/limited_prizes_dialog.h"
#include "online/limited_prizes/limited_prizes_item_reference.h"
#include "online/limited_prizes/limited_prizes_manager.h"
#include "online/limited_prizes/limited_reward_place_controller.h"
#include "online/lottery/ranking_lottery_dialog.h"
#include "online/lottery/ranking_lottery_place.h"
#include "online/lottery/winners_page_controller.h"
#include "online/missions/mission_dialog.h"
#include "online/missions/mission_id_item.h"
#include "online/missions/mission_item_reference.h"
#include "online/missions/mission_manager.h"
#include "online/missions/mission_place_controller.h"
#include "online/news/news_dialog.h"
#include "online/news/news_item_reference.h"
#include "online/news/news_manager.h"
#include "online/news/news_pop_up.h"
#include "online/profile/avatar_item_reference.h"
#include "online/profile/edit_avatar_dialog.h"
#include "online/profile/edit_name_dialog.h"
#include "online/profile/profile_manager.h"
#include "online/ranking/friend_item_reference.h"
#include "online/ranking/player_friends_list.h"
#include "online/ranking/ranking_dialog.h"
#include "online/ranking/ranking_manager.h"
#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/player_register_manager.h"
#include "online/registration/rules_and_regulations_dialog.h"
#include "online/registration/warning_game_register_dialog.h"
#include "online/registration/warning_vantrel_register_dialog.h"
#include "online/server/server_manager.h"
#include "online/server/server_under_repair_dialog.h"
#include "online/store/in_app_market_service.h"
#include "online/store/in_app_store_app.h"
#include "online/store/in_app_store_ios.h"
#include "online/store/in_app_store_play.h"
#include "online/store/shop_manager_demo.h"
#include "online/store/shop_support_dialog.h"

namespace pelmora {

// The function has no condition in it: the same classes are registered on each platform and in
// each build, so the headers above have to compile everywhere.
void AddOnlineTypes(engine::TypeRegistry& types) {
  types.Add<ServerManager, ServerUnderRepairDialog, RulesAndRegulationsDialog, InAppMarketService>();
  types.Add<IDCodeRegisterDialog, PhoneRegisterDialog, WarningGameRegisterDialog, WarningVantrelRegisterDialog,
            PlayerRegisterManager>();
  // Test is written without a qualifier, so the lookup starts in pelmora and takes a global Test
  // only if pelmora has none.
  types.Add<AdsUIHandler, Test, ShopManagerDemo>();
  // The store classes go in together, whatever phone the game runs on; the choice between them is
  // not made here. PurchaseReference has no include under its own name, so it reaches this file
  // through another header.
  types.Add<InAppStoreBazaar, InAppStoreMyket, InAppStorePlay, InAppStoreIOS, ShopSupportDialog, PurchaseReference>();
  types.Add<ProfileManager, EditAvatarDialog, EditNameDialog, AvatarItemReference>();
  // RankingItem also comes without an include of its own name, so removing a header that seems
  // unneeded can break this list.
  types.Add<RankingManager, RankingDialog, RankingItem, PlayerFriendsList, FriendItemReference>();
  types.Add<RankingLotteryDialog, WinnersPageController, RankingLotteryPlace>();
  types.Add<NewsManager, NewsDialog, NewsItemReference, NewsPopUp>();
  types.Add<MissionManager, MissionDialog, MissionItemReference, MissionIdItem, MissionPlaceController>();
  types.Add<LimitedPrizesManager, LimitedPrizesDialog, LimitedPrizesItemReference, LimitedRewardPlaceController>();
  types.Add<VantrelPowerManager, VantrelDialog, VantrelItemReference, VantrelPowerUpgradeDialog, VantrelManager,
            VantoCoinGuideDialog, VantrelPlaceController, VantrelPlaceManager>();
}

}  // namespace pelmora

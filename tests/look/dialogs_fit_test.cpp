#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <set>

#include "engine/data/actions.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/device/purchase_sheet_dialog.h"
#include "framework/device/rating_dialog.h"
#include "framework/progress/game_data_loader.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/check_internet_connection.h"
#include "framework/shell/game_settings_dialog.h"
#include "framework/shell/splash_screen_manager.h"
#include "game/events/trade_room/end_trade_event_dialog.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/map/map_info_dialog.h"
#include "game/progression/map/map_item_reference.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_dialog_item.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "game/simulation/factories/trader.h"
#include "game/simulation/player/player.h"
#include "online/brand_coins/vanto_coin_guide_dialog.h"
#include "online/brand_coins/vantrel_dialog.h"
#include "online/brand_coins/vantrel_item_reference.h"
#include "online/brand_coins/vantrel_place_controller.h"
#include "online/limited_prizes/limited_prizes_item_reference.h"
#include "online/limited_prizes/limited_prizes_manager.h"
#include "online/lottery/ranking_lottery_dialog.h"
#include "online/missions/mission_dialog.h"
#include "online/missions/mission_item_reference.h"
#include "online/missions/mission_manager.h"
#include "online/news/news_manager.h"
#include "online/news/news_pop_up.h"
#include "online/profile/avatar_item_reference.h"
#include "online/profile/edit_avatar_dialog.h"
#include "online/profile/edit_name_dialog.h"
#include "online/profile/profile_manager.h"
#include "online/ranking/ranking_manager.h"
#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/warning_vantrel_register_dialog.h"
#include "online/server/server_manager.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Object;

/// Seconds in which the stars of a level-up have long reached their counter, the heads-up display swapped its panels
/// for those of a room that the player walks into, or the camera come to a place: a wait for any that takes longer
/// fails.
constexpr double kLongestWait = 5;

/// Seconds in which a claimed level's reward has flown to its counter and the queue's next dialog has opened.
constexpr double kClaimSettles = 2;

/// One answer that serves every list that the server or the store fills, with long entries: news, missions, prizes,
/// the catalogue, the leaderboards and the friends.
constexpr const char* kLists = R"({"success": true, "errorCode": 0,
  "newsList": [
    {"id": 2, "title": "Season table", "description": "Trade your mined coins and climb the season table. A new season begins every thirty days.",
     "actionLink": "https://example.com/", "actionText": "Rules", "isPopup": 1},
    {"id": 1, "title": "Welcome", "description": "The code of the news mission: 2468"}],
  "missionsList": [
    {"id": 1, "title": "Rate the game", "actionBtnText": "Rate", "prizeType": 3, "prizeAmount": 10},
    {"id": 2, "title": "Find the code", "actionBtnText": "Enter code", "prizeType": 1, "prizeAmount": 500,
     "hasCodeValidation": true, "checkState": 2, "isClaimed": true},
    {"id": 3, "title": "Read the rules", "actionBtnText": "Read", "prizeType": 2, "prizeAmount": 300,
     "checkState": 1, "claimTimeRemaining": 45, "remainingTime": 3000},
    {"id": 4, "title": "Share your code", "actionBtnText": "Start", "prizeType": 2, "prizeAmount": 1000,
     "requiredMissionIds": "3/mobile", "ShowPlayerCode": 1, "description": "Send your player code to your friends.",
     "remainingTime": 86400}],
  "rewardsList": [
    {"id": 1, "coinName": "Sprint", "coinNameFa": "Sprint", "coinAmount": "25", "price": 2000, "allCapacity": 100, "capacity": 63},
    {"id": 2, "coinName": "Stamina", "coinNameFa": "Stamina", "coinAmount": "1500.25", "price": 0, "allCapacity": 20, "capacity": 1},
    {"id": 3, "coinName": "Champion", "coinNameFa": "Champion", "coinAmount": "0.05", "price": 50000, "allCapacity": 5,
     "capacity": 0, "isExpired": 1}],
  "IABProducts": [
    {"sku": "a", "localizedPrice": "149,000 تومان", "gemValue": 120000, "moneyValue": 25000000},
    {"sku": "b", "localizedPrice": "US$ 1,299.99", "gemValue": 5500}, {"sku": "c", "localizedPrice": "$0.99"},
    {"sku": "d", "localizedPrice": "€ 19,99"}],
  "MoneyPacks": [{"amount": 250000000, "gemPrice": 150000}, {"amount": 20000, "gemPrice": 15}],
  "Items": [
    {"nickName": "Shahrzad_Mohammadian", "starCoins": 987654321, "avatarId": 3, "id": 1},
    {"nickName": "شهرزاد محمدیان نیک", "starCoins": 87654321, "avatarId": 5, "id": 2},
    {"nickName": "WWWWWWWWWWWWWWWWWWWW", "starCoins": 7654321, "avatarId": 1, "id": 3},
    {"nickName": "Mina", "starCoins": 654321, "avatarId": 2, "id": 4},
    {"nickName": "WWWWWWWWWWWWWWWWWWWW", "starCoins": 54321, "avatarId": 6, "id": 5}],
  "remainingTime": 2591999,
  "friendsCount": 2,
  "friendsList": [
    {"id": 7, "nickName": "WWWWWWWWWWWWWWWWWWWW", "starCoins": 987654321, "avatarId": 3, "isRegistered": true},
    {"id": 8, "nickName": "شهرزاد محمدیان نیک", "starCoins": 0, "avatarId": 4, "isRegistered": false}]})";

/// The server writes its own texts in the player's language.
std::string InLanguage(std::string answer, engine::Locale locale) {
  constexpr std::pair<const char*, const char*> kPersian[] = {
      {"Season table", "جدول امتیازهای فصل"},
      {"Trade your mined coins and climb the season table. A new season begins every thirty days.",
       "سکه‌هایی را که استخراج کرده‌ای معامله کن "
       "و در جدول فصل بالا برو. "
       "هر سی روز یک فصل تازه شروع می‌شود."},
      {"\"Rules\"", "\"قوانین\""},
      {"Welcome", "خوش آمدی"},
      {"The code of the news mission: 2468", "کد ماموریت اخبار: ۲۴۶۸"},
      {"Rate the game", "به بازی امتیاز بده"},
      {"\"Rate\"", "\"امتیاز بده\""},
      {"Find the code", "کد را پیدا کن"},
      {"Enter code", "وارد کردن کد"},
      {"Read the rules", "قوانین را بخوان"},
      {"\"Read\"", "\"خواندن\""},
      {"Share your code", "کدت را برای دوستانت بفرست"},
      {"\"Start\"", "\"شروع\""},
      {"Send your player code to your friends.", "کد بازیکنت را برای دوستانت بفرست تا با آن وارد بازی شوند."},
      {"\"coinNameFa\": \"Sprint\"", "\"coinNameFa\": \"دوی سرعت\""},
      {"\"coinNameFa\": \"Stamina\"", "\"coinNameFa\": \"استقامت\""},
      {"\"coinNameFa\": \"Champion\"", "\"coinNameFa\": \"قهرمان\""},
  };
  if (locale != engine::Locale::fa) return answer;
  for (const auto& [english, persian] : kPersian) {
    const size_t at = answer.find(english);
    if (at == std::string::npos) throw std::logic_error(fmt::format("the answer has no {}", english));
    answer.replace(at, std::string_view(english).size(), persian);
  }
  return answer;
}

/// News that the server would send, as long as it is likely to be.
const NewsItem kLongNews{.id = 9,
                         .title = "A new season of the brand coin table begins",
                         .description =
                             "Trade your mined coins in the exchange room and climb the season table. The best "
                             "hundred players share the prizes, and a new season begins every thirty days.",
                         .actionLink = "https://example.com/",
                         .actionText = "Read the rules",
                         .isPopup = 1};

/// The dialogs that are laid out by hand: low on the screen, so that the game shows above them, or a hint.
constexpr const char* kOwnLayouts[] = {"/Player Skins/Dialog", "/Building Skins/Dialog", "/Purchase Sheet/Sheet",
                                       "/Lessons/Walk Lesson"};

/// Shows a dialog with whatever lies above it, for those whose content is all in the data.
void Show(Object& dialog) {
  for (Object* object = &dialog; object; object = object->Parent()) object->SetActive(true);
}

/// Every text on the screen within the dialog that is cut short or lacks a letter of its font. A dialog must show some.
std::vector<std::string> FaultsWithin(const Object& dialog, bool showsText = true) {
  std::vector<std::string> faults;
  int texts = 0;
  for (const auto& [rect, pixels] : engine::ShownWidgets()) {
    Object& object = rect->Self();
    auto* label = object.TryGet<engine::Label>();
    if (!label || !label->IsLive() || !object.IsWithin(dialog)) continue;
    const engine::TextLayout& layout = label->Layout();
    ++texts;
    if (layout.isClipped) faults.push_back(fmt::format("{} \"{}\" is clipped", object.Path(), label->Text()));
    if (layout.hasMissingGlyphs) faults.push_back(fmt::format("{} \"{}\" misses glyphs", object.Path(), label->Text()));
  }
  if (showsText && texts == 0)
    faults.push_back(fmt::format("{} shows no text: it is hidden or has faded out", dialog.Path()));
  return faults;
}

/// A display in the world, or a button pinned over it, must be seen whole, since it is there to be read or touched.
std::vector<std::string> OffTheScreen(Object& display) {
  const engine::Box seen = display.Get<engine::Rect>().PixelBox();
  const engine::Vec2 screen = engine::Service<engine::Screen>().Size();
  constexpr float kRounding = 0.5f;
  if (seen.min.x >= -kRounding && seen.min.y >= -kRounding && seen.max.x <= screen.x + kRounding &&
      seen.max.y <= screen.y + kRounding) {
    return {};
  }
  return {fmt::format("{} runs off the screen: it is at {:.0f}, {:.0f} to {:.0f}, {:.0f} of {:.0f} by {:.0f}",
                      display.Path(), seen.min.x, seen.min.y, seen.max.x, seen.max.y, screen.x, screen.y)};
}

struct DialogsFit : test::OnlineStage {
  /// With PELMORA_SHOTS set to a folder, each dialog's picture is kept there for a person to judge.
  void Shoot(std::string name) {
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == ' ' || c == ':'; }, '_');
    engine::WritePng(world.Service<engine::Renderer>().TakePicture(), fmt::format("{}/{}.png", shots, name));
  }

  std::string shots = std::getenv("PELMORA_SHOTS") ? std::getenv("PELMORA_SHOTS") : "";

  /// A dialog as the game opens it: its content is filled by code, in one of the states that it can show.
  struct Opening {
    std::string dialog;  ///< The object that is shown.
    std::function<void()> open;
    std::function<void()> leave;  ///< Closes it, when its close button would do more than that here.
  };

  /// A toast shows over whatever is open for a few seconds, as it does for a player, who then opens something else.
  void LetToastsGo() {
    const auto anyShown = [this] {
      return std::ranges::any_of(Find("/Toasts").Children(), [](const Object* toast) { return toast->IsActive(); });
    };
    for (int frame = 0; frame < 600 && anyShown(); ++frame) RunFrames(1);
  }

  /// The server's answers carry news that pops up over the game; it is checked on its own.
  void ClosePoppedUpNews() {
    if (Find("/News Pop Up/Dialog").IsActiveInScene()) Find<NewsPopUp>("/News Pop Up").OnClickClose();
  }

  std::function<void()> MapInfo(std::string place) {
    return [this, place] {
      Find<MapInfoDialog>("/Map Interface").Show(Find<MapItemReference>("/World Map/Places/" + place));
    };
  }

  /// The looks that a built building offers at its level.
  static const auto& LooksOf(const BuildingPlaceController& building) {
    return building.buildingSkinController->LevelItems(building.Level()).BuildingSkinItems;
  }

  /// The built building of the city that has the most of something in the looks of its level.
  BuildingPlaceController& BuildingWithMost(const std::function<int(const BuildingPlaceController&)>& measure) {
    BuildingPlaceController* most = nullptr;
    world.Root().ForEachBelow([&](Object& object) {
      auto* building = object.TryGet<BuildingPlaceController>();
      if (!building || !building->buildingSkinController || building->Level() < 0) return;  // Not built yet.
      if (!most || measure(*building) > measure(*most)) most = building;
    });
    if (!most) throw std::runtime_error("the city has no building with looks");
    return *most;
  }

  BuildingPlaceController& BuildingWithMostSkins() {
    return BuildingWithMost([](const BuildingPlaceController& building) { return Count(LooksOf(building)); });
  }

  /// The one whose richest look adds the most: its row lists the most bonuses.
  BuildingPlaceController& BuildingWithRichestSkin() {
    return BuildingWithMost([](const BuildingPlaceController& building) {
      int most = 0;
      for (const auto& look : LooksOf(building)) most = std::max(most, Count(look.buildingSkinInfo->SkinPowerTypes));
      return most;
    });
  }

  std::vector<Opening> GameOpenings() {
    const auto notEnough = [this](CostType cost) {
      return [this, cost] { Find<NotEnoughItem_Dialog>("/Not Enough").Open(cost, {}); };
    };
    const auto asked = [this](std::function<void()> ask) {
      return [this, ask] {
        ask();
        Await();
        ClosePoppedUpNews();
      };
    };
    return {
        {"/Player Upgrades/Dialog", [this] { Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog(); }},
        {"/Staff Upgrades/Dialog", [this] { Find<UpgradePowerDialog>("/Staff Upgrades").OpenDialog(); }},
        {"/Shop/Dialog", [] { Locate<ShopManager>()->OpenShop(); }},
        {"/Settings/Dialog", [this] { Find<GameSettingsDialog>("/Settings").OpenDialog(); }},
        {"/Rating/Dialog", [this] { Find<RatingDialog>("/Rating").OpenDialog(); }},
        {"/Not Enough/Dialog", notEnough(CostType::Money)},
        {"/Not Enough/Dialog", notEnough(CostType::Gem)},
        {"/Not Enough/Dialog", notEnough(CostType::VantrelCoin)},
        {"/Player Skins/Dialog", [this] { Find<PlayerSkinDialog>("/Player Skins").OpenDialog(); }},
        {"/Building Skins/Dialog",
         [this] { Find<BuildingSkinDialog>("/Building Skins").Show(BuildingWithMostSkins()); }},
        // Shown without the map behind it, which its close button would zoom out of.
        {"/Map Interface/Info", MapInfo("Neighbourhood"), [] {}},
        {"/Map Interface/Info", MapInfo("Seaside"), [] {}},
        // It waits its turn in the queue of full-screen actions; it is shown at once once filled.
        {"/Trade End/Dialog",
         [this] {
           Find<EndTradeEventDialog>("/Trade End").Show(1'250, 3'400'000, 0, 98'765'000);
           Show(Find("/Trade End/Dialog"));
         }},
        {"/Purchase Sheet/Sheet",
         [this] {
           Locate<ShopManager>()->OpenShop();
           Find<ShopDialogItem>("/Shop/Dialog/Panel/List/Content/Pack 0").OnClickPurchase();
         },
         [this] {
           Find<PurchaseSheetDialog>("/Purchase Sheet").OnClickCancel();
           Find("/Shop/Dialog").SetActive(false);
           LetToastsGo();  // It says that the purchase was not made.
         }},
        {"/Offline/Dialog",
         [this] {
           device.handset.isOnline = false;
           Find<CheckInternetConnection>("/Offline").CheckInternet();
         },
         [this] {  // Game time stands still while the phone is offline.
           device.handset.isOnline = true;
           Find<CheckInternetConnection>("/Offline").CheckInternet();
         }},
        {"/Brand Powers/Dialog", [this] { Find<VantrelDialog>("/Brand Powers").OpenDialog(); }},
        {"/Brand Powers/Upgrade",
         [this] {
           auto& powers = Find<VantrelDialog>("/Brand Powers");
           powers.OpenDialog();
           powers.OnClickOpenUpgradeDialog(*powers.Self().FindBelow<VantrelItemReference>());
         }},
        {"/Edit Avatar/Buy",
         [this] {
           auto& avatars = Find<EditAvatarDialog>("/Edit Avatar");
           avatars.OpenEditProfile();
           std::vector<AvatarItemReference*> tiles;
           avatars.Self().ForEachBelow([&](Object& object) {
             if (auto* tile = object.TryGet<AvatarItemReference>()) tiles.push_back(tile);
           });
           avatars.OnSelectAvatar(*tiles.back());  // The last costs the most.
         }},
        {"/News Pop Up/Dialog", [this] { Find<NewsPopUp>("/News Pop Up").Open(kLongNews); }},
        {"/Brand Coin Guide/Dialog", [this] { Find<VantoCoinGuideDialog>("/Brand Coin Guide").OpenDialog(); }},
        {"/Profile/Dialog", [] { Locate<ProfileManager>()->OpenProfile(); }},
        {"/Edit Avatar/Dialog", [this] { Find<EditAvatarDialog>("/Edit Avatar").OpenEditProfile(); }},
        {"/Edit Name/Dialog", [this] { Find<EditNameDialog>("/Edit Name").OpenEditProfile(); }},
        {"/Referral/Dialog", [this] { Find<IDCodeRegisterDialog>("/Referral").OpenDialog(); }},
        {"/Phone Register/Dialog", [this] { Find<PhoneRegisterDialog>("/Phone Register").OpenDialog(); }},
        {"/Vantrel Warning/Dialog", [this] { Find<WarningVantrelRegisterDialog>("/Vantrel Warning").OpenDialog(); }},
        {"/Lottery/Dialog", [this] { Find<RankingLotteryDialog>("/Lottery").OpenDialog(); }},
        {"/Ranking/Dialog", asked([] { Locate<RankingManager>()->OnClickOpenRanking(0); })},
        {"/Ranking/Dialog", asked([] { Locate<RankingManager>()->OnClickOpenRanking(1); })},
        {"/Friends/Dialog", asked([] { Locate<ProfileManager>()->OnClickFriendsList(); })},
        {"/News/Dialog", asked([this] { Find<NewsManager>("/Managers/News").OnClickOpenDialog(); })},
        {"/Missions/Dialog", asked([] { Locate<MissionManager>()->OnClickOpenDialog(); })},
        {"/Missions/Needs", [this] { Find<MissionDialog>("/Missions").Rows().back()->OnClickLock(); }},
        {"/Missions/Sign Up",
         [this] {
           MissionDialog& missions = Find<MissionDialog>("/Missions");
           missions.OpenVantrelDialog(*missions.Rows().front());
         }},
        {"/Limited Prizes/Dialog", asked([] { Locate<LimitedPrizesManager>()->OnClickOpenDialog(); })},
        {"/Limited Prizes/Buy",
         [this] {
           Find<LimitedPrizesItemReference>("/Limited Prizes/Dialog/Panel/List/Content/Ready/Prize").OnClickClaim();
         }},
        // It waits its turn too. Its stars fly from it to their counter first, over it and whatever lies beside it.
        {"/Level Up/Dialog",
         [this] {
           Locate<PlayerLevelManager>()->AddXp(1'000);
           Show(Find("/Level Up/Dialog"));
           ASSERT_TRUE(RunUntil(AnyGainFlying, kLongestWait)) << "the level's stars did not fly";
           ASSERT_TRUE(RunUntil([] { return !AnyGainFlying(); }, kLongestWait)) << "the level's stars did not land";
         },
         // Claimed, for a reward that is not would be offered again over every dialog of the next load; its gems fly
         // to their counter before anything else opens.
         [this] {
           Find<LevelUpDialog>("/Level Up/Dialog").EarnRewards();
           RunSeconds(kClaimSettles);
         }},
    };
  }

  /// The terms come once the language is chosen, and it has gone.
  std::vector<Opening> StartUpOpenings() {
    return {{"/Terms/Dialog",
             [this] {
               Find("/Language").SetActive(false);
               Show(Find("/Terms/Dialog"));
             }},
            // The words of an account that the server does not accept, with the retry and the new account's button.
            {"/Start/Panel/Foot/Retry",
             [this] {
               Find("/Language").SetActive(false);
               Find<SplashScreenManager>("/Start").AccountNotAccepted();
             },
             [this] { Find("/Start/Panel/Foot/Retry").SetActive(false); }}};
  }

  /// One shape of the screen in one language, over the dialogs of a scene.
  struct Pass {
    engine::Locale locale;
    const Shape& shape;
    const std::vector<Object*>& dialogs;
    std::string where;  ///< The city or the scene, for the pictures' names.
    int shots = 0;

    void Report(const std::vector<std::string>& faults) const {
      for (const std::string& fault : faults)
        ADD_FAILURE() << EnumName(locale) << " at " << shape.name << " in " << where << ": " << fault;
    }
    std::string ShotName(std::string_view what) {
      return fmt::format("{}_{}_{}_{:02}_{}", where, EnumName(locale), shape.name, ++shots, what);
    }
  };

  /// Shows in turn each part of the dialog that is hidden in this state, such as an error or another step, with the
  /// parts hidden within it, and reports what does not fit in it.
  void RevealHidden(Object& within, const Pass& pass) {
    std::vector<Object*> hidden;
    for (Object* child : within.Children()) {
      if (child->IsActive()) {
        RevealHidden(*child, pass);
      } else if (std::ranges::find(pass.dialogs, child) == pass.dialogs.end()) {
        hidden.push_back(child);
      }
    }
    for (Object* part : hidden) {
      part->SetActive(true);
      RunFrames(2);
      pass.Report(FaultsWithin(*part, false));
      RevealHidden(*part, pass);
      part->SetActive(false);
    }
  }

  /// Opens a dialog, checks it with all that it hides, and closes it as a player does, so that its owner knows; or by
  /// `leave`. Then the scene's dialogs are as they were, as an opening may open another dialog on the way.
  void Check(Pass& pass, Object& dialog, const std::function<void()>& open, const std::function<void()>& leave) {
    std::vector<std::pair<Object*, bool>> before;
    for (Object* shown : pass.dialogs) {
      for (Object* object = shown; object; object = object->Parent()) before.emplace_back(object, object->IsActive());
    }
    open();
    RunFrames(12);  // Its rows are made and laid out, and its pop has begun.
    EXPECT_TRUE(dialog.IsActiveInScene()) << dialog.Path() << " did not open";
    if (!shots.empty()) Shoot(pass.ShotName(dialog.Path()));
    pass.Report(FaultsWithin(dialog));
    pass.Report(OverlapsWithin(dialog));
    pass.Report(RunsOutOfItsLine(dialog));
    if (dialog.IsActiveInScene()) pass.Report(CoversOver(dialog));
    if (dialog.IsActiveInScene()) RevealHidden(dialog, pass);

    const Object* close = dialog.Find("Panel/Close");
    const engine::Actions* closes = close ? engine::ActionsOf(*close) : nullptr;
    if (leave) {
      leave();
    } else if (closes && dialog.IsActiveInScene()) {
      closes->Invoke();
    }
    for (const auto& [object, active] : std::views::reverse(before)) object->SetActive(active);
    RunFrames(1);
  }

  /// Walks the player into the city's brand-coin room by its door and stands it on the kiosk's pad and at each trader
  /// of the city, at every shape, and fails where the kiosk's display, or the button pinned over it, is not seen
  /// whole, lies under the heads-up display or has a text that does not fit, and where the room's heads-up panel is
  /// not seen whole.
  void CheckKiosks(engine::Locale locale, const std::string& where) {
    std::vector<Object*> kiosks, places;
    world.Root().ForEachBelow([&](Object& object) {
      if (object.TryGet<VantrelPlaceController>()) {
        kiosks.push_back(&object);
        places.push_back(object.Find("Pad"));
      }
      if (object.TryGet<Trader>() && object.IsActiveInScene()) places.push_back(object.Find("Stand"));
    });
    Object& button = Find("/Canvas/Main/Brand Coin Kiosk");
    Object& roomPanel = Find("/Canvas/Main/Hud/Brand Room");  // The room's own buttons, which take the menu's place.
    const std::vector<Object*> noDialogs;
    for (const Shape& shape : kShapes) {
      world.Service<engine::Screen>().Resize(shape.width, shape.height);
      Pass pass{locale, shape, noDialogs, where};
      for (Object* kiosk : kiosks) {
        Object& display = *kiosk->Find("Kiosk/Display");
        for (Object* place : places) {
          for (const char* door : {"Exit", "Enter"}) {
            Locate<Player>()->GoTo(kiosk->Find(door)->Position());
            RunFrames(3);  // The zone notices at the next physics step.
          }
          Locate<Player>()->GoTo(place->Position());
          const Object& camera = Locate<CameraManager>()->Self();
          ASSERT_TRUE(
              RunUntil([&] { return glm::distance(camera.Position(), place->Position()) <= 0.01f; }, kLongestWait))
              << "the camera did not come to " << place->Path();
          // The view glides after the rig, and what is pinned over the world goes with it.
          const std::function<bool()> headsUpRests = HeadsUpRests(), viewRests = ViewRests();
          const auto rests = [&] {
            const bool headsUp = headsUpRests(), view = viewRests();  // Each is asked at every frame.
            return headsUp && view;
          };
          ASSERT_TRUE(RunUntil(rests, kLongestWait))
              << "the view or the heads-up display did not come to rest at " << place->Path();
          if (!shots.empty()) Shoot(pass.ShotName(place->Path()));
          ASSERT_TRUE(display.IsActiveInScene()) << display.Path() << " is not shown in " << where;
          pass.Report(FaultsWithin(display));
          pass.Report(OffTheScreen(display));
          pass.Report(CoversOver(display));
          if (button.IsActiveInScene()) pass.Report(OffTheScreen(button));
          pass.Report(OffTheScreen(roomPanel));
        }
      }
    }
  }

  /// A finished city's buildings offer the looks of their last levels, which add the most: the look dialog with the
  /// richest of them, at every shape.
  void CheckRichestLooks(engine::Locale locale, const std::string& where) {
    Object& dialog = Find("/Building Skins/Dialog");
    const std::vector<Object*> dialogs{&dialog};
    for (const Shape& shape : kShapes) {
      world.Service<engine::Screen>().Resize(shape.width, shape.height);
      Pass pass{locale, shape, dialogs, where};
      Check(pass, dialog, [this] { Find<BuildingSkinDialog>("/Building Skins").Show(BuildingWithRichestSkin()); }, {});
    }
  }

  /// Opens each dialog of the scene at every shape and fails at each text that does not fit: first as the game opens
  /// them, then any that the openings missed with the content of their data.
  void CheckEveryDialog(engine::Locale locale, const std::string& where, const std::vector<Opening>& openings,
                        std::span<const char* const> ownLayouts = {}) {
    std::vector<Object*> dialogs = TemplateDialogsIn(world.Root());
    for (const char* path : ownLayouts) dialogs.push_back(&Find(path));
    for (const Shape& shape : kShapes) {
      world.Service<engine::Screen>().Resize(shape.width, shape.height);
      Pass pass{locale, shape, dialogs, where};
      std::set<std::string> opened;
      for (const Opening& opening : openings) {
        Check(pass, Find(opening.dialog), opening.open, opening.leave);
        opened.insert(opening.dialog);
      }
      for (Object* dialog : dialogs) {
        if (!opened.contains(dialog->Path()))
          Check(
              pass, *dialog, [dialog] { Show(*dialog); }, [] {});
      }
    }
  }
};

TEST_F(DialogsFit, EveryDialogFitsEveryScreenInBothLanguagesInEveryCity) {
  ServerManager::LocalIp->iran = true;  // The edition that has every dialog.
  // Cities half built, so that their buildings offer their looks. A city that the game lacks is left alone.
  StoreEveryCityHalfBuilt();
  const auto play = [this](engine::Locale locale) {
    // The answer is there before the scene asks for the store's catalogue as it wakes.
    server.AnswerWith({.body = InLanguage(kLists, locale)});
    WalletStage::Play();
    Await();
    ClosePoppedUpNews();
  };
  const auto eachCity = [&](const std::function<void(int)>& check) {
    for (int city = 0;; ++city) {
      SCOPED_TRACE(fmt::format("city {}", city));
      check(city);
      const auto& all = Locate<CityManager>()->CityInfos;
      ASSERT_LE(Count(all), kMostCities);
      if (city + 1 == Count(all)) break;
      GameDataLoader::SetActiveCityId(all[city + 1]->Id);
    }
    GameDataLoader::SetActiveCityId(Locate<CityManager>()->CityInfos.front()->Id);
  };

  for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
    world.Service<engine::Localization>().Select(locale);
    eachCity([&](int city) {
      play(locale);
      PlayerServerData& account = *ServerManager::PlayerServerData;
      account.authDone = 1;
      account.vtRegistered = 1;
      account.starCoins = 12'000;
      account.nickName = "WWWWWWWWWWWWWWWWWWWW";  // The longest name there may be, in the widest letters.
      account.referralReward = 1'250'000;
      CheckEveryDialog(locale, fmt::format("city{}", city), GameOpenings(), kOwnLayouts);
    });
  }

  // The brand-coin kiosks, in finished cities, where each works, and the richest looks of their buildings.
  for (const auto& progress : GameDataLoader::Record().mapData) progress->mapCompleted = true;
  eachCity([&](int city) {
    for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
      world.Service<engine::Localization>().Select(locale);
      play(locale);
      CheckRichestLooks(locale, fmt::format("finished city{}", city));
      CheckKiosks(locale, fmt::format("city{}", city));
    }
  });

  for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
    world.Service<engine::Localization>().Select(locale);
    // The language and the terms, over the splash picture once the logo has gone, as a player sees them. Offline,
    // the start-up waits there with its button to try again, and goes no further.
    device.handset.isOnline = false;
    world.Service<engine::Scenes>().LoadNow("Splash Screen");
    RunFrames(3);
    for (int frame = 0; frame < 600 && Find("/Logo/Page").IsActiveInScene(); ++frame) RunFrames(1);
    RunFrames(12);
    ASSERT_FALSE(Find("/Logo/Page").IsActiveInScene()) << "the logo did not end";
    CheckEveryDialog(locale, "start-up", StartUpOpenings());
  }
}

}  // namespace
}  // namespace pelmora

/*
 * Plays the world map in the game scene, from the first city's gate to the last city and the place
 * after it. A journey goes in a fixed order: the way is opened, the map shown, a place tapped, and
 * the city entered from the info dialog. The tests follow three things across the change of scene:
 * the saved list of provinces, the saved flag for a newly opened city, and the money that each
 * city keeps for itself. The last test needs no scene and checks the percentage shown for a city.
 */
#include "game/progression/map/map_manager.h"
#include "engine/ui/finger.h"
#include "engine/ui/label.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/saves/save_manager.h"
#include "framework/widgets/click_collider_event_controller.h"
#include "game/progression/map/map_info_dialog.h"
#include "game/progression/map/map_items_controller.h"
#include "online/server/server_manager.h"
#include "tests/game/shell/game_scene.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

// Gives the ids in the order they were saved, so the tests also check the order in which cities
// were entered. Without a save the list is empty.
std::vector<int> SavedProvinces() {
  std::vector<int> ids;
  for (const ProvinceData& province : SaveManager::Load(SaveManager::ProvincesData, std::vector<ProvinceData>{})) {
    ids.push_back(province.id);
  }
  return ids;
}

/// The shipped game scene, with its world map and its three cities.
class WorldMap : public ShellScene {
 protected:
  bool Shown(std::string_view path) { return Find(path).IsActiveInScene(); }

  // Asks for the map and gives it time to come up. The map stays away if another full-screen
  // action is running, so a test that needs it open should check.
  void OpenMap() {
    Locate<MapManager>()->OnClickShowMap();
    RunSeconds(2);
  }

  void TapPlace(std::string_view name) {
    finger.Tap(Find(fmt::format("/World Map/Places/{}", name)));
    RunSeconds(1);
  }

  // Looked up at each call, because entering a city brings in a new scene.
  MapItemReference& Place(std::string_view name) {
    return Find<MapItemReference>(fmt::format("/World Map/Places/{}", name));
  }

  /// As the first city does at its level gate.
  void OpenTheWay() {
    // The name reads like a question, but the call changes state: it opens the city after the
    // current one, saves the flag and brings up the map button with its badge.
    GameDataLoader::current->CanGoNewMap();
    RunFrames(1);
  }

  // Needs the info dialog of a city other than the current one. That dialog has one button for a
  // city never entered and another for a city known already, and this taps whichever is shown. The
  // wait covers the loading overlay as well.
  void Enter() {
    finger.Tap(Find(Shown("/Map Interface/Info/Panel/First Enter") ? "/Map Interface/Info/Panel/First Enter"
                                                                   : "/Map Interface/Info/Panel/Enter"));
    RunSeconds(4);
  }

  int City() { return GameDataLoader::current->currentMapData->id; }

  engine::Finger finger{[this] { RunFrames(1); }};

  static constexpr const char* kMapButton = "/Canvas/Main/Hud/Menu/Map";
  static constexpr const char* kBadge = "/Canvas/Main/Hud/Menu/Map/Badge";
};

TEST_F(WorldMap, AFirstStartSavesTheFirstCityAndHidesTheButtonUntilTheNextOpens) {
  EXPECT_THAT(SavedProvinces(), ElementsAre(0));
  EXPECT_FALSE(Shown(kMapButton));
  EXPECT_FALSE(SaveManager::Load(SaveManager::UnLockNewCity, false));

  OpenTheWay();
  EXPECT_TRUE(Shown(kMapButton));
  EXPECT_TRUE(Shown(kBadge));
  // The fallback is false, so true can only come from the save.
  EXPECT_TRUE(SaveManager::Load(SaveManager::UnLockNewCity, false));
}

TEST_F(WorldMap, OffersTheNextCityAsNewAndEnteringItSavesItAndClearsTheFlag) {
  OpenTheWay();
  OpenMap();
  EXPECT_TRUE(Shown("/World Map"));
  EXPECT_FALSE(Shown("/Canvas/Main"));
  EXPECT_TRUE(Place("Neighbourhood").Current);
  EXPECT_TRUE(Place("Seaside").Active);
  EXPECT_TRUE(Place("Seaside").FirstEnter);
  EXPECT_TRUE(Shown("/World Map/Places/Seaside/Pin/New"));
  // One call opens one city: the roof stays locked until the seaside club opens the way to it.
  EXPECT_FALSE(Place("Rooftop").Active);
  EXPECT_TRUE(Shown("/World Map/Places/Rooftop/Lock"));

  TapPlace("Seaside");
  EXPECT_TRUE(Shown("/Map Interface/Info"));
  EXPECT_TRUE(Shown("/Map Interface/Info/Panel/First Enter"));
  EXPECT_FALSE(Shown("/Map Interface/Info/Panel/Enter"));
  // The button that closes the map is hidden while a dialog is over it.
  EXPECT_FALSE(Shown("/Map Interface/Close Map"));
  // Tapped here and not through Enter, whose longer wait would miss the overlay.
  finger.Tap(Find("/Map Interface/Info/Panel/First Enter"));
  RunSeconds(0.5);
  // The new scene comes in behind the overlay, which then goes.
  ASSERT_EQ(City(), 1);
  EXPECT_TRUE(Shown("/Loading Page/Overlay"));
  RunSeconds(1);
  EXPECT_FALSE(Shown("/Loading Page/Overlay"));

  EXPECT_THAT(SavedProvinces(), ElementsAre(0, 1));
  // The fallback is true here, so this passes only if false was really saved. A missing key would
  // fail.
  EXPECT_FALSE(SaveManager::Load(SaveManager::UnLockNewCity, true));
  // Two cities are opened now: the button stays, without the badge.
  EXPECT_TRUE(Shown(kMapButton));
  EXPECT_FALSE(Shown(kBadge));
  // The first city's record stays beside the new one, which is what makes the way back possible.
  EXPECT_EQ(Count(GameDataLoader::Record().mapData), 2);
}

TEST_F(WorldMap, GoingToAnotherCityKeepsWhatWasLeftAndAnOldCityKeepsTheFlag) {
  const Ref<PropertiesManager> wallet = Locate<PropertiesManager>();
  wallet->AddProperty(PropertyType::Money, 345);
  // The balance is read after the 345 is added, so whatever the city already had counts too.
  const int64_t money = wallet->GetProperty(PropertyType::Money);
  OpenTheWay();
  OpenMap();
  TapPlace("Seaside");
  Enter();
  ASSERT_EQ(City(), 1);
  // The wallet is located again after the journey. Each city has its own money, so the second
  // starts at 0 whatever the first one holds.
  EXPECT_EQ(Locate<PropertiesManager>()->GetProperty(PropertyType::Money), 0);
  Locate<PropertiesManager>()->AddProperty(PropertyType::Money, 12);

  // The seaside club opens the way to the roof: the flag stays through the journey home, until the roof is entered.
  GameDataLoader::current->CanGoNewMap();
  OpenMap();
  EXPECT_TRUE(Place("Seaside").Current);
  EXPECT_FALSE(Place("Seaside").FirstEnter);
  TapPlace("Neighbourhood");
  EXPECT_TRUE(Shown("/Map Interface/Info/Panel/Enter"));
  Enter();

  ASSERT_EQ(City(), 0);
  EXPECT_EQ(Locate<PropertiesManager>()->GetProperty(PropertyType::Money), money);
  EXPECT_THAT(SavedProvinces(), ElementsAre(0, 1));
  // Only entering the newly opened city clears the flag. Going back to a known one leaves it set,
  // and the roof is still offered as new.
  EXPECT_TRUE(SaveManager::Load(SaveManager::UnLockNewCity, false));

  OpenMap();
  TapPlace("Seaside");
  Enter();
  ASSERT_EQ(City(), 1);
  // The 12 left at the seaside is still there, after a journey home and back.
  EXPECT_EQ(Locate<PropertiesManager>()->GetProperty(PropertyType::Money), 12);
}

TEST_F(WorldMap, ALockedPlaceSaysSoAndTheLastSaysComingSoonOnceAllAreOpen) {
  OpenTheWay();
  OpenMap();
  // With cities still to be opened, the building site answers like a locked place.
  TapPlace("Building Site");
  EXPECT_TRUE(Shown("/Map Interface/Locked"));
  EXPECT_FALSE(Shown("/Map Interface/Coming Soon"));
  // Called directly and not by a tap, so the place itself has to refuse and can't rely on the
  // dialog covering it.
  Place("Rooftop").OnClick();  // Ignored while a dialog is open.
  EXPECT_FALSE(Shown("/Map Interface/Coming Soon"));
  finger.Tap(Find("/Map Interface/Locked/Panel/OK"));
  RunSeconds(1);
  EXPECT_FALSE(Shown("/Map Interface/Locked"));
  EXPECT_TRUE(Shown("/Map Interface/Close Map"));

  TapPlace("Seaside");
  Enter();
  GameDataLoader::current->CanGoNewMap();
  OpenMap();
  EXPECT_TRUE(Place("Rooftop").FirstEnter);
  TapPlace("Rooftop");
  EXPECT_FALSE(Shown("/Map Interface/Locked"));
  Enter();
  ASSERT_EQ(City(), 2);
  EXPECT_THAT(SavedProvinces(), ElementsAre(0, 1, 2));

  // The roof is the last city: what opens its way onward is the place still being built.
  GameDataLoader::current->CanGoNewMap();
  OpenMap();
  TapPlace("Building Site");
  // The same place as before, but no city is left to open, so the answer changes.
  EXPECT_TRUE(Shown("/Map Interface/Coming Soon"));
  EXPECT_FALSE(Shown("/Map Interface/Locked"));
}

TEST_F(WorldMap, EnteringTheActiveCityClosesTheMap) {
  OpenTheWay();
  OpenMap();
  TapPlace("Neighbourhood");
  EXPECT_TRUE(Shown("/Map Interface/Info/Panel/Here"));
  EXPECT_FALSE(Shown("/Map Interface/Info/Panel/Enter"));
  // The dialog has no enter button for the city the player is in, so the call is made directly. It
  // must close the map and leave the city as it is.
  Find<MapItemsController>("/World Map").EnterCity(0);
  RunSeconds(2);
  EXPECT_FALSE(Shown("/World Map"));
  EXPECT_TRUE(Shown("/Canvas/Main"));
  EXPECT_FALSE(Shown("/Map Interface/Close Map"));
  EXPECT_EQ(City(), 0);
  EXPECT_FALSE(Find<MapItemsController>("/World Map").activeZoom);
}

TEST_F(WorldMap, APointerThatLeftThePlaceBeforeReleaseDoesNothing) {
  OpenTheWay();
  OpenMap();
  auto& clicks = Find<ClickColliderEventController>("/World Map/Places/Seaside");
  clicks.OnClick.Raise(ClickType::ClickDown);
  clicks.OnClick.Raise(ClickType::ClickExit);
  clicks.OnClick.Raise(ClickType::ClickUp);
  RunFrames(2);
  EXPECT_FALSE(Shown("/Map Interface/Info"));

  // The same press without the exit opens the dialog, which shows that it was the exit that
  // stopped the first one.
  clicks.OnClick.Raise(ClickType::ClickDown);
  clicks.OnClick.Raise(ClickType::ClickUp);
  RunFrames(2);
  EXPECT_TRUE(Shown("/Map Interface/Info"));
}

TEST_F(WorldMap, WaitsForAFullScreenActionThatIsRunning) {
  OpenTheWay();
  GameActionReference other;
  Locate<GameActionsManager>()->AddGameAction(other, true);
  OpenMap();
  EXPECT_FALSE(Shown("/World Map"));
  // The map was asked for while the other action ran. Ending that action is enough to bring it up,
  // with no second click.
  other.End();
  RunSeconds(2);
  EXPECT_TRUE(Shown("/World Map"));
  // The map now holds the queue itself, until it is closed.
  EXPECT_TRUE(Locate<GameActionsManager>()->IsActive());
  Find<MapItemsController>("/World Map").OnClickCloseMap();
  RunSeconds(2);
  EXPECT_FALSE(Shown("/World Map"));
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
}

TEST_F(WorldMap, ShowsWhatACoinIsWorthInEachCityOnlyInTheRegionBoundEdition) {
  OpenTheWay();
  OpenMap();
  TapPlace("Seaside");
  EXPECT_FALSE(Shown("/Map Interface/Info/Panel/Per Coin"));
  EXPECT_FALSE(Shown("/Map Interface/Info/Panel/Extra"));
  finger.Tap(Find("/Map Interface/Info/Panel/Close"));
  RunSeconds(1);

  ServerManager::LocalIp->iran = true;
  PlayerServerData& account = *ServerManager::PlayerServerData;
  account.pointsPerCryptoBase = 100;
  account.mapPointsPerCryptoBonus = 20;
  account.pointsPerCrypto = 1150;
  // The dialog is opened afresh, so it is filled from the account as it is now. Seaside has index
  // 1 and gets the bonus once: 1150 + 20 = 1,170 points, and 100 + 20 over a base of 100 is 120%.
  TapPlace("Seaside");
  EXPECT_EQ(Find<engine::Label>("/Map Interface/Info/Panel/Per Coin/Label").Text(), "1,170 points a coin");
  EXPECT_EQ(Find<engine::Label>("/Map Interface/Info/Panel/Extra").Text(), "120% of the first city's points");
  finger.Tap(Find("/Map Interface/Info/Panel/Close"));
  RunSeconds(1);
  TapPlace("Neighbourhood");
  EXPECT_TRUE(Shown("/Map Interface/Info/Panel/Per Coin"));
  // The first city is what the others are compared with, so it shows no percentage.
  EXPECT_FALSE(Shown("/Map Interface/Info/Panel/Extra"));
}

TEST(MapInfoDialog, ReckonsTheExtraPercentageAndGivesNoneWithoutABase) {
  struct Case {
    int base, bonus, index, percent;
  };
  // The bonus counts once per index and the result is cut to a whole number: 3 + 1 over 3 gives
  // 133, and 100 + 2 * 25 over 100 gives 150. A base of 0 gives 0 and no division. The last case
  // goes far beyond an int and must stop at its largest value, not wrap round.
  for (const Case& c : std::vector<Case>{{0, 5, 1, 0},
                                         {100, 20, 0, 100},
                                         {100, 20, 1, 120},
                                         {3, 1, 1, 133},
                                         {100, 25, 2, 150},
                                         {1, 2'000'000'000, 2, 2'147'483'647}}) {
    EXPECT_EQ(MapInfoDialog::ExtraScorePercent(c.base, c.bonus, c.index), c.percent)
        << c.base << " " << c.bonus << " " << c.index;
  }
}

}  // namespace
}  // namespace pelmora

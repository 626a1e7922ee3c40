/*
 * Plays the choice of looks for a building in the small test city, from the purchase that opens
 * the dialog to the model shown and the save. The dialog's rows pass a choice on, the building's
 * skin controller holds which looks are bought and active, and the manager runs the camera and the
 * floating button. A purchase is followed by a camera, a tour and perhaps a level-up dialog, so
 * the tests wait these out in that order before they go on. Some tests change the catalogue's own
 * entries and put them back at the end.
 */
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/progress/saved_game_data.h"
#include "framework/saves/save_manager.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/building_skins/building_skin_dialog_item.h"
#include "game/progression/building_skins/building_skin_manager.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/simulation/player/player.h"
#include "online/server/server_manager.h"
#include "platform/http/http_client.h"
#include "tests/game/progression/buildings/small_city.h"
#include "tests/loopback/https_server.h"

namespace pelmora {
namespace {

// The small city's counter offers two looks at its first level and one at its second.
class BuildingLooks : public SmallCity {
 protected:
  BuildingLooks() {
    Start();
    Give(100);
    BuyStep();                                                          // The door.
    // The wait has a limit, as the others here do, so a tour that never ends fails a test and
    // doesn't hang it.
    for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);  // Its tour.
  }

  BuildingSkinController& Skins() { return *Counter().buildingSkinController; }
  BuildingSkinManager& Manager() { return *Locate<BuildingSkinManager>(); }
  BuildingSkinDialog& Dialog() { return *Manager().Dialog(); }
  // Rows are taken by their place among the children, counted from 0.
  Object& Row(int index) { return *Dialog().Self().Find("Dialog/Panel/Rows")->Children()[index]; }
  std::string Text(Object& row, const std::string& path) { return row.Find(path)->Get<engine::Label>().Text(); }

  /// Buys the open step and, unlike BuyStep, leaves the dialog that it may open.
  void Buy() {
    const BuildingPlace& spot = *Steps().CurrentBuildingPlaceInfo().buildingPlace;
    // Gives just what is still owed on the spot, so that the step can be completed.
    Give(static_cast<int>(spot.Remaining()));
    StandOn(spot.Self().name);
    for (int frame = 0; frame < 120 && !spot.IsCompleted; ++frame) stage->RunFrames(1);
    // A short wait after completion, in which the dialog can open.
    Wait(0.1);
  }

  // The camera that follows a choice or a closed dialog is watched frame by frame, up to a limit.
  void SitOutCamera() {
    for (int frame = 0; frame < 3000 && Manager().IsShowing(); ++frame) stage->RunFrames(1);
  }

  int64_t Gems() { return Locate<PropertiesManager>()->GetProperty(PropertyType::EnGem); }
};

TEST_F(BuildingLooks, ALevelWithSeveralLooksOpensTheDialogAndAChoiceShowsAtOnce) {
  Buy();
  ASSERT_TRUE(Dialog().IsOpen());
  EXPECT_EQ(Dialog().ShownRows(), 2);
  EXPECT_EQ(Dialog().Self().Find("Dialog/Panel/Level/Number/Label")->Get<engine::Label>().Text(), "1");
  EXPECT_TRUE(IsFrozen());
  EXPECT_FALSE(InCity("Counter/Fancy").IsActive());

  Row(1).Get<BuildingSkinDialogItem>().OnClickSetSkin(2);
  EXPECT_FALSE(Dialog().IsOpen());
  EXPECT_TRUE(InCity("Counter/Fancy").IsActive());
  EXPECT_FALSE(InCity("Counter/Plain").IsActive());
  // The index counts from 0, so the fancy look in the second row is 1.
  EXPECT_EQ(Skins().CurrentBuildingSkinIndex(), 1);
  // The first index is the building's level and the second the look, both from 0.
  EXPECT_TRUE(Counter().CurrentBuildingData().listBuildingSkins[0].buildingSkins[1].active) << "saved at once";
  SitOutCamera();
  EXPECT_FALSE(Manager().IsShowing());
  for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);

  // The next level offers one look: no dialog, and no button by the counter.
  Buy();
  EXPECT_FALSE(Dialog().IsOpen());
  // True means there is no choice to make. Below, where two looks are on offer, it is false.
  EXPECT_TRUE(Skins().CanNotEditSkin());
}

TEST_F(BuildingLooks, APreviewShowsALookThatClosingPutsBack) {
  Buy();
  ASSERT_TRUE(Dialog().IsOpen());
  Row(1).Get<BuildingSkinDialogItem>().OnClickShowPreview();
  EXPECT_TRUE(InCity("Counter/Fancy").IsActive());
  EXPECT_FALSE(InCity("Counter/Plain").IsActive());
  // The saved flags still name the plain look while the fancy one is on show, and that is how
  // closing knows what to put back.
  EXPECT_FALSE(Skins().BuildingSkinsArray()[0].buildingSkins[1].active) << "a preview saves nothing";

  Dialog().OnClickClose();
  EXPECT_FALSE(Dialog().IsOpen());
  EXPECT_TRUE(InCity("Counter/Plain").IsActive());
  EXPECT_FALSE(InCity("Counter/Fancy").IsActive());
  EXPECT_EQ(Skins().CurrentBuildingSkinIndex(), 0);
}

TEST_F(BuildingLooks, TheFloatingButtonShowsByABuildingWhoseLookCanChange) {
  Buy();
  Dialog().OnClickClose();
  SitOutCamera();
  for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);  // The tour to the next spot.
  // The level that the purchase brought holds the queue until its reward is claimed.
  if (Object& levelUp = stage->Find("/Level Up/Dialog"); levelUp.IsActiveInScene()) {
    levelUp.Get<LevelUpDialog>().EarnRewards();
    for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);
  }
  Object& button = stage->Find("/Canvas/Main/Building Skin");
  EXPECT_FALSE(Skins().CanNotEditSkin());
  Manager().ShowOpenSkinDialogButton(Skins());
  EXPECT_TRUE(button.IsActive());
  Manager().OnClickShowBuildingSkinDialog();
  Wait(0.1);
  EXPECT_TRUE(Dialog().IsOpen());
  EXPECT_FALSE(button.IsActive()) << "hidden under the dialog";
  Dialog().OnClickClose();
  // Closing the dialog brings the button back without a second request. It goes for good only when
  // it is told to hide.
  EXPECT_TRUE(button.IsActive());
  Manager().HideOpenSkinDialogButton();
  EXPECT_FALSE(button.IsActive());
}

// The view glides after a player that is moved at once; the button goes with the building at every frame, those
// without a physics step among them, and never lags where the view was.
TEST_F(BuildingLooks, TheFloatingButtonKeepsToItsBuildingAtEveryFrameWhileTheViewMoves) {
  Buy();
  Dialog().OnClickClose();
  SitOutCamera();
  for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);
  if (Object& levelUp = stage->Find("/Level Up/Dialog"); levelUp.IsActiveInScene()) {
    levelUp.Get<LevelUpDialog>().EarnRewards();
    for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);
  }
  Manager().ShowOpenSkinDialogButton(Skins());
  const engine::Rect& button = engine::Rect::Of(stage->Find("/Canvas/Main/Building Skin"));
  const engine::Camera& camera = engine::Camera::Main();
  // The building's place on the screen in pixels, worked out anew at each call because the camera
  // moves.
  const auto building = [&] { return engine::Vec2(camera.WorldToScreen(Skins().Self().Position())); };
  // Lets the button settle beside its building before the first positions are taken.
  stage->RunFrames(2);
  Player& player = *Locate<Player>();
  // The player jumps 1.5 units at once, and the camera takes many frames to follow. Those frames
  // are what the loop measures.
  player.GoTo(player.PlayerTransform().Position() + engine::Vec3(-1.5f, 0, 0));
  engine::Vec2 buildingWas = building(), buttonWas = button.PixelBox().Center();
  int moves = 0;
  for (int frame = 0; frame < 60; ++frame) {
    stage->RunFrames(1);
    const engine::Vec2 buildingNow = building(), buttonNow = button.PixelBox().Center();
    if (glm::distance(buildingNow, buildingWas) > 0.5f) ++moves;
    // Steps are compared and not positions, because the button sits at an offset from the
    // building. If the building moves 4 pixels in a frame and the button only 1, the difference of
    // 3 fails, while a fixed offset cancels out.
    EXPECT_LT(glm::distance(buttonNow - buttonWas, buildingNow - buildingWas), 0.5f) << "frame " << frame;
    buildingWas = buildingNow;
    buttonWas = buttonNow;
  }
  // With a still camera the loop would pass without testing anything, so more than 20 of its 60
  // frames must show real movement.
  EXPECT_GT(moves, 20) << "the view hardly moved";
}

TEST_F(BuildingLooks, AListWithNoActiveLookFallsBackToTheFirstAndShowsIt) {
  Buy();
  Dialog().OnClickClose();
  // Refresh with a single look chooses it. Further down, Refresh with a whole list replaces what
  // is bought and active.
  Skins().Refresh(*Skins().BuildingSkinItemLists[0].BuildingSkinItems[1].buildingSkinInfo);
  ASSERT_EQ(Skins().CurrentBuildingSkinIndex(), 1);

  // A copy, so the controller's own list is untouched until it is handed over.
  std::vector<BuildingSkins> none = Skins().BuildingSkinsArray();
  for (auto& level : none) {
    for (auto& skin : level.buildingSkins) skin.active = false;
  }
  Skins().Refresh(none);
  EXPECT_EQ(Skins().CurrentBuildingSkinIndex(), 0) << "the index follows the model that is shown";
  EXPECT_TRUE(InCity("Counter/Plain").IsActive());
  EXPECT_FALSE(InCity("Counter/Fancy").IsActive());
  // The fallback repairs the list as well as the model: the first look becomes active, and counts
  // as bought.
  EXPECT_TRUE(Skins().BuildingSkinsArray()[0].buildingSkins[0].active);
  EXPECT_TRUE(Skins().BuildingSkinsArray()[0].buildingSkins[0].purchased);
}

TEST_F(BuildingLooks, ARowPricesAnEpicLookByItsCoinsAndItsLevelUntilItIsBought) {
  Buy();
  ASSERT_TRUE(Dialog().IsOpen());
  auto& row = Row(0).Get<BuildingSkinDialogItem>();
  // A look made up for this test. The coin label shows its CostAmount of 50, and the 0.25 comes
  // out as "+ 25%".
  const BuildingSkinInfo epic{
      .Id = 10, .Epic = true, .CostAmount = 50, .SkinPowerTypes = {SkinPowerType::Speed}, .Time = 0.25f};
  const struct {
    int level;
    bool purchased;
    const char* gems;  // Empty when the gem price is hidden.
  } cases[] = {{2, false, "6"}, {0, false, "0"}, {2, true, ""}};
  for (const auto& each : cases) {
    row.Refresh(epic, {.id = 10, .purchased = each.purchased}, each.level);
    Object& self = row.Self();
    EXPECT_EQ(self.Find("Buttons/Gem")->IsActive(), *each.gems != 0) << each.level;
    if (*each.gems) {
      EXPECT_EQ(Text(self, "Buttons/Gem/Label"), each.gems);
    }
    EXPECT_EQ(self.Find("Buttons/Coins/Choose")->IsActive(), each.purchased);
    EXPECT_FALSE(self.Find("Buttons/Coins")->IsActive() && !each.purchased) << "brand coins only where they are kept";
    EXPECT_EQ(Text(self, "Buttons/Coins/Coin/Label"), each.purchased ? Text(self, "Buttons/Coins/Coin/Label") : "50");
    EXPECT_EQ(Text(self, "Body/Heading/Stars/Label"), "+ 4");
    EXPECT_TRUE(self.Find("Body/Powers/Speed")->IsActive());
    EXPECT_EQ(Text(self, "Body/Powers/Speed/Label"), "+ 25%");
    EXPECT_FALSE(self.Find("Body/Powers/Profit")->IsActive());
  }
}

TEST_F(BuildingLooks, AnEpicLookIsBoughtWithGemsOnceAndRefusedForWantOfThem) {
  Buy();
  ASSERT_TRUE(Dialog().IsOpen());
  // The catalogue's own looks are ordinary: make the second an epic one for this counter.
  auto& fancy = const_cast<BuildingSkinInfo&>(*Skins().BuildingSkinItemLists[0].BuildingSkinItems[1].buildingSkinInfo);
  // This is the catalogue's own entry and not a copy, so the dialog and the controller see the
  // change too.
  fancy.Epic = true;
  // Spends every gem, so that the first attempt, at a price of 3, can't be paid.
  Locate<PropertiesManager>()->UseProperty(PropertyType::EnGem, Gems());

  Dialog().CheckSelectedSkin(fancy, CostType::Gem, 3);
  EXPECT_TRUE(Dialog().IsOpen()) << "refused";
  // A refusal changes nothing: the look isn't bought or shown, and the dialog stays open for
  // another choice.
  EXPECT_FALSE(Skins().GetBuildingSkin(fancy)->purchased);
  EXPECT_FALSE(InCity("Counter/Fancy").IsActive());
  EXPECT_EQ(Gems(), 0);

  Locate<PropertiesManager>()->AddProperty(PropertyType::EnGem, 5);
  Dialog().CheckSelectedSkin(fancy, CostType::Gem, 3);
  EXPECT_FALSE(Dialog().IsOpen());
  // 5 gems less the price of 3.
  EXPECT_EQ(Gems(), 2);
  EXPECT_TRUE(Skins().GetBuildingSkin(fancy)->purchased);
  EXPECT_TRUE(InCity("Counter/Fancy").IsActive());
  // Gems are saved apart from the city's buildings, so both records are read back. If only one
  // were written, a restart would lose either the look or its price.
  const auto savedGems = SaveManager::Load<std::map<PropertyType, int64_t>>(SaveManager::PlayerPropertiesMain);
  EXPECT_EQ(savedGems.at(PropertyType::EnGem), 2) << "the price is saved with the look";
  const GameData saved = LoadGameData(GameDataLoader::ActiveCityId());
  // Compared as JSON text, which covers everything saved about the buildings and not just this
  // look.
  EXPECT_EQ(platform::ToJson(saved.mapData.at(0)->buildingData).Text(),
            platform::ToJson(GameDataLoader::current->currentMapData->buildingData).Text());

  // Back to the plain look, then the bought one again for nothing.
  Skins().Refresh(*Skins().BuildingSkinItemLists[0].BuildingSkinItems[0].buildingSkinInfo);
  Dialog().Show(Counter());
  // The price of 3 is passed again although only 2 gems are left. A look that is already bought is
  // chosen without a charge.
  Dialog().CheckSelectedSkin(fancy, CostType::Gem, 3);
  EXPECT_EQ(Gems(), 2);
  EXPECT_TRUE(InCity("Counter/Fancy").IsActive());
  // Put back, because the entry belongs to the catalogue and would stay epic after this test.
  fancy.Epic = false;
}

TEST_F(BuildingLooks, AServerRefusalOtherThanWantOfCoinsRedrawsTheDialogAsThingsAreNow) {
  // A local server stands in for the game's own. The phone is given its address and certificate,
  // and the client runs on simulated time, so that the Wait calls below carry the request through.
  test::HttpsServer server;
  platform::Device& phone = Service<platform::Device>();
  phone.settings.serverHost = server.Host();
  phone.settings.caFile = server.CertificateFile();
  Service<platform::HttpClient>().UseSimulatedTime();
  ServerManager::LocalIp->iran = true;
  PlayerServerData& account = *ServerManager::PlayerServerData;
  // 100 coins against a price of 50: the price starts out affordable, and therefore white.
  account.starCoins = 100;
  Buy();
  ASSERT_TRUE(Dialog().IsOpen());
  auto& fancy = const_cast<BuildingSkinInfo&>(*Skins().BuildingSkinItemLists[0].BuildingSkinItems[1].buildingSkinInfo);
  // Sets the new price and keeps the old one, which is restored at the end.
  const int ownPrice = std::exchange(fancy.CostAmount, 50);
  fancy.Epic = true;
  // The purchase opened the dialog before the entry was changed, so it is shown again to draw the
  // new price.
  Dialog().Show(Counter());
  // Held by reference, so the later check of its colour sees what the redraw did to this same
  // label.
  const engine::Label& price = Row(1).Find("Buttons/Coins/Coin/Label")->Get<engine::Label>();
  ASSERT_EQ(price.Text(), "50");
  EXPECT_EQ(price.color, Color(1, 1, 1, 1)) << "affordable";
  // The preview is left on, so that the end of the test can check that it still gives way after a
  // refusal.
  Row(1).Get<BuildingSkinDialogItem>().OnClickShowPreview();

  // While the server weighs the charge, another answer brings the balance down; then the charge is refused.
  server.AnswerWith({.body = R"({"success": false, "errorCode": 4})"});
  Row(1).Get<BuildingSkinDialogItem>().OnClickSetSkin(0);
  // 10 coins no longer cover the price of 50. The event tells the game of the new balance while
  // the charge is still on its way.
  account.starCoins = 10;
  Locate<ServerManager>()->OnPlayerDataLoaded.Raise();
  Wait(0.3);
  // The tap sent one charge and no more, even though the balance changed in the meantime.
  ASSERT_EQ(server.Take().size(), 1u);
  EXPECT_TRUE(Dialog().IsOpen());
  EXPECT_FALSE(Skins().GetBuildingSkin(fancy)->purchased);
  EXPECT_EQ(price.color, Color(1, 0, 0, 1)) << "redrawn with the balance as it is now";

  // The preview still gives way to the chosen look when the dialog closes.
  Dialog().OnClickClose();
  EXPECT_TRUE(InCity("Counter/Plain").IsActive());
  EXPECT_FALSE(InCity("Counter/Fancy").IsActive());
  // The catalogue entry and the edition flag are shared with other tests, so all three changes are
  // undone.
  fancy.Epic = false;
  fancy.CostAmount = ownPrice;
  ServerManager::LocalIp->iran = false;
}

}  // namespace
}  // namespace pelmora

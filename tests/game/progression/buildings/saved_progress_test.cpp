/*
 * Checks what a city's progress keeps over quitting, crashing, travelling and loading a damaged
 * record. Start begins a new run on the same device without letting the last one save, so whatever
 * is read after it had already been stored. A test that wants an orderly end calls Quit first.
 * StartFrom instead clears the device and begins from a given record. The last tests feed in
 * broken records and check both what is mended and what is reported.
 */
#include "framework/progress/saved_game_data.h"
#include "framework/saves/save_manager.h"
#include "game/progression/level/player_level_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/storages/item_storage.h"
#include "tests/game/progression/buildings/small_city.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::HasSubstr;

struct SavedProgress : SmallCity {
  int Pile() { return InCity("Pile").Get<MoneyPlaceController>().MoneyCount; }
  bool StandsAt(const std::string& name) {
    return glm::distance(Locate<Player>()->Self().Position(), InCity(name).Position()) < 0.1f;
  }
  // Travels within the same run, so leaving the old city can save it. The id is set first because
  // the load picks the city by it, and the wait gives the requested load frames to happen in.
  void TravelTo(int id) {
    GameDataLoader::SetActiveCityId(id);
    Service<engine::Scenes>().Load("Small Cities");
    Wait(0.1);
  }
};

TEST_F(SavedProgress, TheStartingMoneyIsPaidOnceAndWaitsUntilItIsCollected) {
  Start();
  EXPECT_TRUE(StandsAt("Street"));
  stage->world.Quit();
  Start();
  // A second payment on the second start would make this 440.
  EXPECT_EQ(Pile(), 220);

  StandOn("Pile");
  Wait(0.2);
  stage->world.Quit();
  Start();
  EXPECT_EQ(Pile(), 0);
  EXPECT_EQ(Money(), 220);
}

TEST_F(SavedProgress, ABuildingKeepsItsPileAndItsCoinsAsTheyChange) {
  StartFrom(R"({"mapData": [{"buildingCompletedCount": 1,
      "buildingData": [{"buildingId": 1, "amountOfMoney": 40, "amountOfBitcoin": 9}]}]})");
  const auto coins = [&] { return InCity("Door/Coins").Get<ItemStorage>().storage->TotalItemCount(); };
  EXPECT_EQ(coins(), 9);
  StandOn("Door/Coins/Zone");
  Wait(3);
  // How many coins are taken in three seconds is not fixed, so the test keeps the number left and
  // expects the same after the restart.
  const int left = coins();
  ASSERT_LT(left, 9);

  stage->world.Quit();
  Start();
  EXPECT_EQ(coins(), left);
  EXPECT_EQ(Pile(), 40);
}

TEST_F(SavedProgress, EveryKindOfSaveKeepsTheWalletAndThePartPaymentInStep) {
  const struct {
    const char* name;
    std::function<void()> happen;
    bool saves;
  } cases[] = {
      {"59 s", [&] { Wait(58); }, false},
      {"a minute", [&] { Wait(60); }, true},
      {"pause", [&] { stage->world.SetPaused(true); }, true},
      {"quit", [&] { stage->world.Quit(); }, true},
      {"leaving the scene", [&] { stage->Load("- use: singletons"); }, true},
      {"the wallet's save", [] { Locate<PropertiesManager>()->SaveData(); }, true},
  };
  // One portion of 20 goes from the 90 into the spot. A save must keep both halves, 70 and 20, and
  // without one both are lost together. A mix such as 90 and 20 would create money, and 70 and 0
  // would lose it.
  for (const auto& [name, happen, saves] : cases) {
    StartFrom("{}");
    Give(90);
    StandOn("Spot 0");
    Wait(0.17);
    // Leaving the spot stops the flow; otherwise the long waits would pay in the rest of the
    // money.
    StandOn("Street");
    happen();
    Start();
    EXPECT_EQ(Money(), saves ? 70 : 0) << name;
    EXPECT_EQ(Spot(0).CurrentMoneyCount, saves ? 20 : 0) << name;
  }
}

TEST_F(SavedProgress, ACrashRightAfterAPurchaseKeepsTheStepItsExperienceAndTheChange) {
  Start();
  Give(7);
  BuyStep();
  // No Quit comes before this restart, so the purchase itself must have saved the step, the
  // experience and the wallet.
  Start();
  EXPECT_EQ(City().buildingCompletedCount, 1);
  EXPECT_EQ(Locate<PlayerLevelManager>()->PLayerXp, 3);
  EXPECT_EQ(Money(), 7);
  // What was paid for the first spot must not count as part payment for the second.
  EXPECT_EQ(Spot(1).CurrentMoneyCount, 0);
  EXPECT_TRUE(StandsAt("Inside"));
}

TEST_F(SavedProgress, EachCityKeepsItsOwnProgressAndOpensTheNextAtItsLevel) {
  Start();
  Give(7);
  BuyStep();
  TravelTo(4);
  // The new city has starting money and a wallet of its own; the 7 earned in the first city stays
  // there.
  EXPECT_EQ(Pile(), 70);
  EXPECT_EQ(Money(), 0);
  BuyStep();
  EXPECT_FALSE(City().goNewMap);
  Wait(5);
  BuyStep();
  // What is queued behind the camera's visit to the building runs only when the camera is back,
  // and goNewMap is read after that.
  SitOutLooks();
  EXPECT_TRUE(City().goNewMap);

  TravelTo(0);
  EXPECT_EQ(Money(), 7);
  EXPECT_EQ(City().buildingCompletedCount, 1);
  EXPECT_EQ(GameDataLoader::current->UnlockMapCount(), 2);
  EXPECT_EQ(GameDataLoader::current->GetLastCity().id, 4);
}

TEST_F(SavedProgress, AnOlderSaveIsConvertedOnceAndACrashDoesNotUndoIt) {
  // The record is marked as not converted, so the completed steps are worked out from the
  // experience: 8 is enough for two steps and 2 for none. The Start that follows acts as a crash
  // right after the conversion, which must not be lost or repeated.
  StartFrom(R"({"mapData": [{"id": 0, "playerXp": 8}, {"id": 4, "playerXp": 2}]})", false);
  Start();
  EXPECT_EQ(City().buildingCompletedCount, 2);
  EXPECT_EQ(GameDataLoader::current->GetLastCity().buildingCompletedCount, 0);

  // The same experience in a record marked as converted gives no steps, because the count is then
  // taken as it stands.
  StartFrom(R"({"mapData": [{"id": 0, "playerXp": 8}]})");
  EXPECT_EQ(City().buildingCompletedCount, 0);
}

TEST_F(SavedProgress, AReplacedOrEmptiedStoreIsNotSavedOver) {
  Start();
  BuyStep();
  // The record is replaced under a running game that has one completed step. A pause saves at
  // other times, as does leaving the scene, but here neither may put 1 over the stored 2.
  Store().Set("GAME_DATA", platform::Json::Parse(R"({"mapData": [{"buildingCompletedCount": 2}]})").value());
  GameDataLoader::SetData();
  stage->world.SetPaused(true);
  stage->world.SetPaused(false);
  Enter();
  EXPECT_EQ(City().buildingCompletedCount, 2);

  stage->assets.AddFile("scenes/splash_screen.yaml", "children: [{use: singletons}]");
  SaveManager::DeleteAllSaves();
  // The frames after the deletion are where a late save would bring the record back.
  Wait(0.1);
  EXPECT_FALSE(SaveManager::KeyExists(SaveManager::GameData));
}

// Each bad record gives one warning, which names the places that were mended and not what they held.
TEST_F(SavedProgress, ABadSaveLoadsToAPlayableGameAndSaysOnceWhatWasTaken) {
  const auto nearest = [](std::string place) { return place + " (the nearest value that it holds)"; };
  const struct {
    std::string record;
    std::string said;
    // The completed steps expected after mending. The city has three, so 2147483647 comes down to
    // 3 and -2 comes up to 0. A part payment of 100 is mended too, since it equals the whole price
    // of a step that is not completed.
    int steps;
  } cases[] = {
      {R"({"activeCityId": 77, "mapData": [{"buildingCompletedCount": 1}]})", "but for activeCityId (its default)", 1},
      {R"({"mapData": [{"buildingCompletedCount": 2147483647}]})", nearest("mapData.0.buildingCompletedCount"), 3},
      {R"({"mapData": [{"buildingCompletedCount": -2}]})", nearest("mapData.0.buildingCompletedCount"), 0},
      {R"({"mapData": [{"playerXp": -5, "buildingRemainingMoneyCount": -9}]})",
       nearest("mapData.0.playerXp") + ", " + nearest("mapData.0.buildingRemainingMoneyCount"), 0},
      {R"({"mapData": [{"buildingData": [{"buildingId": 1, "amountOfMoney": -4}]}]})",
       nearest("mapData.0.buildingData.0.amountOfMoney"), 0},
      {R"({"mapData": [{"buildingData": [{"buildingId": 1, "amountOfBitcoin": 2000000000}]}]})",
       nearest("mapData.0.buildingData.0.amountOfBitcoin"), 0},
      {R"({"mapData": [{"upgradeLevels": [{"upgradeType": 3, "level": -1}]}]})",
       nearest("mapData.0.upgradeLevels.0.level"), 0},
      {R"({"mapData": [{"buildingRemainingMoneyCount": 100}]})", nearest("mapData.0.buildingRemainingMoneyCount"), 0},
      {R"({"mapData": [{"buildingRemainingMoneyCount": 1e30}]})", nearest("mapData.0.buildingRemainingMoneyCount"), 0},
      {R"({"mapData": [{"buildingCompletedCount": 2, "levelRewardsOwed": [1.5, "x"]}]})",
       nearest("mapData.0.levelRewardsOwed.0") + ", mapData.0.levelRewardsOwed.1 (dropped)", 2},
      {R"({"mapData": [null]})", "but for mapData.0 (dropped)", 0},
      // A city of which nothing can be read begins anew, as a progress of which nothing can be read does.
      {R"({"mapData": [{"id": "zero", "playerLevel": "x", "buildingCompletedCount": "many", "buildingData": 5}]})",
       "but for mapData.0 (dropped)", 0},
      {R"({"mapData": "all of them"})", "its default is taken in its place", 0},
  };
  for (const auto& [record, said, steps] : cases) {
    SCOPED_TRACE(record);
    // Must exist before the load, whose warnings it collects.
    const test::ExpectedErrors log;
    StartFrom(record);
    const auto told = std::ranges::count_if(
        log.warnings, [](const std::string& warning) { return warning.find("GAME_DATA") != std::string::npos; });
    EXPECT_EQ(told, 1) << log.wholeLog;
    EXPECT_THAT(log.wholeLog, HasSubstr(said));
    // The record is kept whole under a second key, so the parts that were dropped or changed are
    // not lost.
    EXPECT_EQ(*Store().Find(SaveManager::UnreadableGameData), *platform::Json::Parse(record));
    EXPECT_EQ(City().buildingCompletedCount, steps);
    // Buying a step shows that the mended game can be played on. With three steps completed none
    // is left to buy.
    if (!Steps().EndBuildingPlace()) BuyStep();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    Store().Remove(SaveManager::UnreadableGameData);
  }
}

// The player is told when the load begins anything anew: the whole progress, or a city of which nothing was read.
TEST_F(SavedProgress, WhatOfTheProgressBeginsAnewIsTold) {
  // One readable value is enough to keep a city, as with the second record, where only the
  // experience is lost. A lost city beside a kept one gives City; when no city is left, the whole
  // progress counts as lost.
  const std::pair<const char*, ProgressUnread> cases[] = {
      {R"({"mapData": [{"id": 0, "playerXp": 9}]})", ProgressUnread::None},
      {R"({"mapData": [{"id": 0, "playerXp": "x", "buildingCompletedCount": 1}]})", ProgressUnread::None},
      {R"({"mapData": [{"id": 0, "playerXp": 9}, {"id": "four", "playerXp": "x"}]})", ProgressUnread::City},
      {R"({"mapData": [{"id": "zero", "playerXp": "x"}, null]})", ProgressUnread::Progress},
      {R"({"activeCityId": 0, "mapData": "all of them"})", ProgressUnread::Progress},
      {R"("all of it")", ProgressUnread::Progress},
  };
  // Gives the loader a device to read from. No scene is needed, because LoadGameData is called
  // directly, and one run serves for the whole table.
  Boot();
  const test::ExpectedErrors log;
  for (const auto& [record, unread] : cases) {
    SCOPED_TRACE(record);
    Store().Set("GAME_DATA", *platform::Json::Parse(record));
    ProgressUnread found = ProgressUnread::None;
    LoadGameData(0, found);
    EXPECT_EQ(found, unread);
  }
}

}  // namespace
}  // namespace pelmora

/*
 * Plays the small city and checks how its building steps are paid for, completed and followed by
 * the next, and how buildings gain levels and looks. Most tests begin with Start or StartFrom and
 * move the player onto a spot, which draws money while time runs. Tests that need a scene of their
 * own call Boot, add their types and files, and only then Enter. Start also serves as a restart
 * after a crash, since the run before it gets no chance to save.
 */
#include "engine/data/type_registry.h"
#include "framework/saves/save_manager.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/building_skins/per_skin.h"
#include "game/progression/buildings/working_machine.h"
#include "tests/game/progression/buildings/small_city.h"

namespace pelmora {
namespace {

// A machine without behaviour of its own, so that a test decides when its work ends by raising
// OnEndWorkEvent.
struct OneUseMachine : Component, WorkingMachine {};

struct BuildSteps : SmallCity {
  bool OffersTour() { return stage->Find("/Canvas/Main/Hud/Menu/Next Step").IsActive(); }
  BuildingSkinController& Skins() { return *Counter().buildingSkinController; }
};

TEST_F(BuildSteps, MoneyFlowsInFifthsStopsWhenItRunsOutAndGoesOnWithIncome) {
  Start();
  Give(30);
  StandOn("Spot 0");
  Wait(0.17);
  // The price is 100, so one portion is 20. After it only 10 of the 30 are left, and these still
  // go in as a smaller portion.
  EXPECT_EQ(Spot(0).CurrentMoneyCount, 20);
  Wait(1);
  EXPECT_EQ(Spot(0).CurrentMoneyCount, 30);

  Give(500);
  // The player still stands on the spot, so the new money starts to flow without stepping on
  // again: 30 + 20 = 50.
  Wait(0.12);
  StandOn("Street");
  Wait(1);
  EXPECT_EQ(Spot(0).CurrentMoneyCount, 50) << "leaving stops the flow";

  StandOn("Spot 0");
  Wait(1);
  // 530 was given in all and the step took exactly its price: 530 - 100 = 430.
  EXPECT_EQ(Money(), 430);
  EXPECT_EQ(City().buildingCompletedCount, 1);
  EXPECT_FALSE(InCity("Spot 0").IsActive());
  EXPECT_TRUE(InCity("Spot 1").IsActive());
  EXPECT_FALSE(InCity("Spot 2").IsActive());
}

TEST_F(BuildSteps, APurchaseMakesRoomAndToursToTheNextSpotWithThePlayerFrozen) {
  Start();
  Spot(0).PlayerPlaceAfterPurchase = Ref<Object>(InCity("Inside"));
  BuyStep();
  EXPECT_LT(glm::distance(Locate<Player>()->Self().Position(), InCity("Inside").Position()), 0.1f);
  EXPECT_TRUE(IsFrozen());
  // The tour to the next spot is already running, so this tap must not queue another.
  Steps().OnClickShowNextBuilding();
  Wait(2.5);
  EXPECT_LT(glm::distance(stage->Find("/Camera Rig").Position(), Spot(1).Self().Position()), 0.1f);
  Wait(2);
  EXPECT_FALSE(IsFrozen());
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive()) << "a tap during a tour adds no second one";
}

TEST_F(BuildSteps, TheLastStepCompletesTheCityAndAWaitingTourFreesThePlayer) {
  StartFrom(R"({"mapData": [{"buildingCompletedCount": 2, "playerXp": 6}]})");
  int completions = 0;
  GameDataLoader::current->OnCityCompleted.Add(this, [&] { ++completions; });
  GameActionReference dialog;
  // The dialog holds the queue, so the tour asked for next has to wait behind it. By the time the
  // dialog ends the city is complete and no spot is left to show, and the tour must still let the
  // player go.
  Locate<GameActionsManager>()->AddGameAction(dialog, true);
  Steps().OnClickShowNextBuilding();

  BuyStep();
  dialog.End();
  EXPECT_FALSE(IsFrozen());
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
  EXPECT_FALSE(OffersTour());
  EXPECT_TRUE(SaveManager::Load(SaveManager::UnLockNewCity, false));
  // The purchase has already completed the city; a second call must not raise the event again.
  GameDataLoader::current->CompleteCity();
  EXPECT_EQ(completions, 1);

  // Brings back the spot of a finished step by hand. BuyStep gave exactly what was due, so the 50
  // given here is the whole balance and must stay untouched.
  InCity("Spot 1").SetActive(true);
  StandOn("Spot 1");
  Give(50);
  Wait(1);
  EXPECT_EQ(Money(), 50) << "no step is left to pay for";
}

TEST_F(BuildSteps, AStepCanHoldTheNextBackUntilItsMachineIsUsed) {
  Boot();
  // The type and the scene file must be known before Enter, because the scene names both.
  stage->types.Add<OneUseMachine>();
  stage->assets.AddFile("scenes/with_machine.yaml", R"(
use: scenes/gameplay_1
children:
  - name: Managers/Cities
    CityManager:
      CityInfos:
        - use: small_city/first
          city:
            OneUseMachine: {}
            CityController:
              buildingPlaceInfos:
                - {price: 5, buildingPlace: Spot 0, buildingPlaceControllers: [Door], afterTask: true,
                   showAfterSportMachineTask: ., trueGamObjectAfterTask: [Spot 1]}
                - {price: 5, buildingPlace: Spot 1}
)");
  Enter("With Machine");
  BuyStep();
  EXPECT_FALSE(IsFrozen() || OffersTour() || InCity("Spot 1").IsActive());

  Event<>& used = stage->Find<OneUseMachine>("/City").OnEndWorkEvent;
  used.Raise();
  EXPECT_TRUE(IsFrozen() && OffersTour() && InCity("Spot 1").IsActive());
  Wait(5);
  // The first use has already opened the next step. A further use must not freeze the player for
  // another tour.
  used.Raise();
  EXPECT_FALSE(IsFrozen());

  BuyStep();
  EXPECT_TRUE(City().mapCompleted) << "a step need not have a building";
}

TEST_F(BuildSteps, ACityThatCouldNotBePlayedOrSavedStopsTheLoad) {
  const std::pair<std::string, const char*> cases[] = {
      {"CityController: {buildingPlaceInfos: [{buildingPlace: Spot 0}]}", "Spot 0 needs a price"},
      {"CityController: {buildingPlaceInfos: [{price: 1, buildingPlace: Spot 0}]}", "pile would not be saved"},
      {"children: [{name: Counter, BuildingPlaceController: {Id: 1}}]", "both have the Id 1"},
  };
  // Each change is laid over the sound first city in a new run, so the message can only come from
  // that change.
  for (const auto& [change, said] : cases) {
    Boot();
    const std::string cities = "[{use: small_city/first, city: {" + change + "}}]";
    stage->assets.AddFile("scenes/bad.yaml",
                          "use: scenes/gameplay_1\n"
                          "children: [{name: Managers/Cities, CityManager: {CityInfos: " +
                              cities + "}}]");
    EXPECT_THAT([&] { Enter("Bad"); }, testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(said)));
  }
}

TEST_F(BuildSteps, ABuildingGainsALevelAtEachOfItsStepsAndItsSkinAddsToItsFigures) {
  StartFrom(R"({"mapData": [{"buildingCompletedCount": 1}]})");
  int activations = 0;
  // The callback waits while the counter is unbuilt. The next purchase builds it and runs the
  // callback once, and the level gained after that does not run it again.
  Counter().WhenActive({this, [&] { ++activations; }});
  EXPECT_EQ(Count(City().buildingData), 2);
  EXPECT_EQ(Counter().GetTime(), 4) << "unbuilt, it answers as its first level, and a bonus below 0 is none";
  EXPECT_EQ(Counter().GetCapacity(), 6);
  EXPECT_EQ(activations, 0);

  BuyStep();
  // Puts on the second look of the first level, which changes the time from 4 to 3 and the
  // capacity from 6 to 9.
  Skins().Refresh(*Skins().BuildingSkinItemLists[0].BuildingSkinItems[1].buildingSkinInfo);
  EXPECT_EQ(Counter().GetTime(), 3);
  EXPECT_EQ(Counter().GetMoney(false), 12);
  EXPECT_EQ(Counter().GetCapacity(), 9);

  BuyStep();
  EXPECT_EQ(activations, 1);
  // The restart shows that level, look and purchase were saved as they changed. Levels count from
  // 0, so 1 is the second, which shows its own look while the one bought for the first level stays
  // purchased.
  Start();
  EXPECT_EQ(Counter().Level(), 1);
  EXPECT_EQ(SkinIndex(Skins()), 2);
  EXPECT_TRUE(InCity("Counter/Large").IsActive());
  EXPECT_FALSE(InCity("Counter/Fancy").IsActive());
  EXPECT_TRUE(Skins().BuildingSkinsArray()[0].buildingSkins[1].purchased);
}

TEST_F(BuildSteps, SavedSkinsFollowAChangedCatalogue) {
  // The index runs on over the looks of both levels. Look 11 is found by its id at index 1 even
  // when saved under the other level. An unknown id falls back to 0, and after the third step the
  // counter shows index 2, a look of its second level.
  const struct {
    int steps;
    const char* saved;
    int shown;
  } cases[] = {
      {2, R"([{"buildingSkins": []}, {"buildingSkins": [{"id": 11, "active": true}]}])", 1},  // It has moved.
      {2, R"([{"buildingSkins": [{"id": 99, "active": true}]}])", 0},                         // It is gone.
      {3, R"([{"buildingSkins": [{"id": 11, "active": true}]}])", 2},                         // It is outgrown.
  };
  for (const auto& [steps, saved, shown] : cases) {
    // Doubled braces are how fmt writes a single one; the plain pairs take the steps and the saved
    // looks.
    StartFrom(fmt::format(R"({{"mapData": [{{"buildingCompletedCount": {},
        "buildingData": [{{"buildingId": 2, "listBuildingSkins": {}}}]}}]}})",
                          steps, saved));
    EXPECT_EQ(Skins().CurrentBuildingSkinIndex(), shown) << saved;
  }
  // The city's counter has three looks in all, so a list made per look must have three entries.
  EXPECT_NO_THROW(CheckPerSkin("slots", 3, Skins()));
  EXPECT_THROW(CheckPerSkin("slots", 2, Skins()), std::invalid_argument);
}

}  // namespace
}  // namespace pelmora

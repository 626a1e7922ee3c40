#include "engine/ui/label.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/arrow_line_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/game_manager.h"
#include "game/progression/cut_scenes/cut_scene.h"
#include "game/progression/cut_scenes/cut_scene_manager.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "online/server/server_manager.h"
#include "tests/game/progression/buildings/small_city.h"

namespace pelmora {
namespace {

using platform::Json;

/// The small city with a tutorial: collect the pile, buy the door and the counter, read a lesson that ends with a
/// look at the inside, and a last step that only the region-bound edition shows.
struct Tutorial : SmallCity {
  void Enter() { SmallCity::Enter("Tutorial City"); }
  void Start() {
    Boot();
    Enter();
  }
  /// A new device with this progress record and this tutorial progress.
  void StartWith(std::string_view record, std::string_view tutorial, bool regionBound = false) {
    device = {};
    Boot();
    ServerManager::LocalIp->iran = regionBound;
    Store().Set("GAME_DATA", Json::Parse(record).value());
    Store().Set("CONVERTED_GAME_DATA", true);
    Store().Set("TUTORIAL_DATA", Json::Parse(tutorial).value());
    Store().Set("CONVERTED_TUTORIAL_DATA", true);
    Enter();
  }
  void Restart() {
    stage->world.Quit();
    Start();
  }

  static FirstTutorialManager& Guide() { return *Locate<FirstTutorialManager>(); }
  std::string Panel() {
    Object& panel = stage->Find("/Canvas/Main/Hud/Tutorial");
    return panel.IsActiveInScene() ? stage->Find("/Canvas/Main/Hud/Tutorial/Text").Get<engine::Label>().Text() : "";
  }
  TutorialDialog& Lesson() { return stage->Find("/Lessons/Miner Lesson").Get<TutorialDialog>(); }
  bool ArrowIsShown() { return stage->Find("/Managers/Tutorial/World Arrow").IsActiveInScene(); }

  /// The saved progress of a city, as JSON.
  Json Saved(int city) {
    const Json* data = Store().Find("TUTORIAL_DATA");
    const Json* entries = data ? data->Find("tutorialData") : nullptr;
    const Json* entry = entries ? entries->Find(std::to_string(city)) : nullptr;
    return entry ? *entry : Json();
  }
  static Json Progress(int index, bool completed) {
    return Json::Parse(fmt::format(R"({{"tutorialIndex": {}, "tutorialCompleted": {}}})", index, completed)).value();
  }

  void CollectPile() {
    StandOn("Pile");
    Wait(0.5);
    StandOn("Street");
  }
  /// A level-up holds the action queue until its reward is claimed, which a player does at once.
  void Wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += kClaimEvery) {
      SmallCity::Wait(kClaimEvery);
      if (Object& dialog = stage->Find("/Level Up/Dialog"); dialog.IsActiveInScene()) {
        dialog.Get<LevelUpDialog>().EarnRewards();
      }
    }
  }
  static constexpr double kClaimEvery = 0.1;

  void ReadLesson() {
    ASSERT_TRUE(Lesson().IsOpen());
    Lesson().OnClickCloseDialog();
  }
};

TEST_F(Tutorial, LeadsFromTheFirstStepToTheLastAndSavesEach) {
  Start();
  EXPECT_EQ(Guide().TutorialIndex(), 0);
  EXPECT_EQ(Panel(), "Pick up your savings");
  EXPECT_TRUE(ArrowIsShown());
  EXPECT_TRUE(Locate<ArrowLineManager>()->IsActive());

  CollectPile();
  EXPECT_EQ(Panel(), "Open the door");
  EXPECT_EQ(Saved(0), Progress(1, false));

  // Two purchase steps in a row: the second waits until the tour to its spot is over.
  BuyStep();
  EXPECT_EQ(Guide().TutorialIndex(), 2);
  EXPECT_FALSE(Guide().TutorialActive());
  EXPECT_EQ(Panel(), "");
  Wait(12);  // The opening scene, then the tour.
  EXPECT_TRUE(Guide().TutorialActive());
  EXPECT_EQ(Panel(), "Build the counter");

  BuyStep();
  Wait(8);
  ReadLesson();
  EXPECT_FALSE(ArrowIsShown());
  Wait(0.5);
  EXPECT_TRUE(IsFrozen());  // The camera looks at the inside.
  Wait(12);
  EXPECT_FALSE(IsFrozen());

  // The last step is the region-bound edition's alone: here the tutorial is over.
  EXPECT_TRUE(Guide().TutorialCompleted());
  EXPECT_FALSE(Guide().TutorialInitialized());
  EXPECT_EQ(Saved(0), Progress(5, true));
  EXPECT_EQ(Panel(), "");

  // Nothing past the end of the list is read, whatever the game reports.
  Guide().OnCurrentTutorialFinished();
  EXPECT_EQ(Saved(0), Progress(5, true));
}

TEST_F(Tutorial, TheRegionBoundEditionShowsItsOwnStep) {
  StartWith(R"({"mapData": [{"buildingCompletedCount": 2}]})", R"({"tutorialData": {"0": {"tutorialIndex": 4}}})",
            true);
  EXPECT_EQ(Guide().TutorialIndex(), 4);
  EXPECT_EQ(Panel(), "Upgrade it");
  BuyStep();
  EXPECT_EQ(Saved(0), Progress(5, true));
}

TEST_F(Tutorial, ResumesAtTheSavedStepAndEachCityKeepsItsOwn) {
  Start();
  CollectPile();
  Restart();
  EXPECT_EQ(Guide().TutorialIndex(), 1);
  EXPECT_EQ(Panel(), "Open the door");

  GameDataLoader::SetActiveCityId(4);
  Service<engine::Scenes>().Load("Tutorial City");
  Wait(0.1);
  EXPECT_EQ(Guide().TutorialIndex(), 0);
  EXPECT_EQ(Saved(0), Progress(1, false));
  EXPECT_EQ(Saved(4), Progress(0, false));

  // A completed city shows nothing.
  Store().Set("TUTORIAL_DATA",
              Json::Parse(R"({"tutorialData": {"4": {"tutorialIndex": 5, "tutorialCompleted": true}}})").value());
  Restart();
  EXPECT_FALSE(Guide().TutorialInitialized());
  EXPECT_EQ(Panel(), "");
  EXPECT_FALSE(ArrowIsShown());
}

TEST_F(Tutorial, StepsAlreadyDoneFinishAtOnceWithoutWaitingForTheCamera) {
  StartWith(R"({"mapData": [{"buildingCompletedCount": 2}]})", R"({"tutorialData": {"0": {"tutorialIndex": 1}}})");
  EXPECT_EQ(Guide().TutorialIndex(), 3);
  Wait(0.1);
  EXPECT_TRUE(Lesson().IsOpen());
}

TEST_F(Tutorial, TheOlderKeysAreConvertedOnceForTheActiveCity) {
  device = {};
  Boot();
  Store().Set("TUTORIAL_INDEX", Json(int64_t{3}));
  Store().Set("TUTORIAL_FINISHED", Json(false));
  Enter();
  EXPECT_EQ(Store().Find("CONVERTED_TUTORIAL_DATA") ? *Store().Find("CONVERTED_TUTORIAL_DATA") : Json(), Json(true));
  EXPECT_EQ(Guide().TutorialIndex(), 3);

  Store().Set("TUTORIAL_INDEX", Json(int64_t{1}));
  Store().Set("TUTORIAL_FINISHED", Json(true));
  Restart();
  EXPECT_EQ(Guide().TutorialIndex(), 3);
  EXPECT_FALSE(Guide().TutorialCompleted());

  // A finished older tutorial stays finished.
  device = {};
  Boot();
  Store().Set("TUTORIAL_FINISHED", Json(true));
  Enter();
  EXPECT_TRUE(Guide().TutorialCompleted());
  EXPECT_EQ(Panel(), "");
}

TEST_F(Tutorial, TheOpeningSceneHidesTheInterfaceAndGivesThePlayerBack) {
  Start();
  CollectPile();
  Object& hud = *Locate<GameManager>()->MainUI;
  BuyStep();
  Wait(0.1);
  EXPECT_FALSE(hud.IsActiveInScene());
  EXPECT_TRUE(IsFrozen());
  EXPECT_NE(Locate<Player>()->StickMan->FindBelow<OpeningGymCutScene>(), nullptr);
  EXPECT_TRUE(Locate<CutSceneManager>()->IsPlaying());

  Wait(4);
  EXPECT_TRUE(hud.IsActiveInScene());
  EXPECT_FALSE(Locate<CutSceneManager>()->IsPlaying());
  EXPECT_EQ(Locate<Player>()->StickMan->FindBelow<CutScene>(), nullptr);
  Wait(8);  // The tour.
  EXPECT_FALSE(IsFrozen());

  // A step that no scene is bound to plays none.
  BuyStep();
  Wait(0.1);
  EXPECT_FALSE(Locate<CutSceneManager>()->IsPlaying());
  EXPECT_EQ(Locate<Player>()->StickMan->FindBelow<CutScene>(), nullptr);
  EXPECT_TRUE(hud.IsActiveInScene());
}

TEST_F(Tutorial, AnOpeningSceneBoughtDuringAnotherActionComesFirstOnceItEnds) {
  Start();
  CollectPile();
  GameActionReference other(GameActionType::Other);
  Locate<GameActionsManager>()->AddGameAction(other, true);
  BuyStep();
  Wait(0.5);
  EXPECT_EQ(Locate<Player>()->StickMan->FindBelow<CutScene>(), nullptr);
  EXPECT_TRUE(Locate<GameManager>()->MainUI->IsActiveInScene());

  other.End();
  Wait(0.1);
  EXPECT_NE(Locate<Player>()->StickMan->FindBelow<OpeningGymCutScene>(), nullptr);
  EXPECT_FALSE(Locate<GameManager>()->MainUI->IsActiveInScene());
  Wait(12);
  EXPECT_FALSE(IsFrozen());
  EXPECT_TRUE(Locate<GameManager>()->MainUI->IsActiveInScene());
}

// Two bound steps bought one after the other: the second scene is bought while the first plays. Both play, in turn, and
// the queue is free after them.
TEST_F(Tutorial, AScenesStepBoughtWhileAnotherScenePlaysPlaysAfterItAndTheQueueGoesOn) {
  Start();
  CollectPile();
  Locate<CutSceneManager>()->SetCutSceneInfos(
      {{CutSceneManager::CutSceneType::OpeningGym, Spot(0)}, {CutSceneManager::CutSceneType::StartIdea, Spot(1)}});
  BuyStep();
  Wait(0.1);
  ASSERT_NE(Locate<Player>()->StickMan->FindBelow<OpeningGymCutScene>(), nullptr);
  BuyStep();
  Wait(0.1);
  EXPECT_NE(Locate<Player>()->StickMan->FindBelow<OpeningGymCutScene>(), nullptr) << "the first goes on";

  bool secondPlayed = false;
  for (int frame = 0; frame < 60 * 10 && Locate<CutSceneManager>()->IsPlaying(); ++frame) {
    stage->RunFrames(1);
    secondPlayed = secondPlayed || Locate<Player>()->StickMan->FindBelow<StartIdeaCutScene>() != nullptr;
  }
  EXPECT_TRUE(secondPlayed);
  EXPECT_FALSE(Locate<CutSceneManager>()->IsPlaying());

  // Then what the purchases queued behind them: the looks on offer, the lesson of the second step, the tours.
  for (double waited = 0; waited < 30 && (IsFrozen() || Locate<GameActionsManager>()->IsActive()); waited += 0.1) {
    if (const Ref<BuildingSkinDialog> looks = Locate<BuildingSkinManager>()->Dialog(); looks->IsOpen()) {
      looks->OnClickClose();
    }
    if (Lesson().IsOpen()) Lesson().OnClickCloseDialog();
    Wait(0.1);
  }
  EXPECT_FALSE(IsFrozen());
  EXPECT_TRUE(Locate<GameManager>()->MainUI->IsActiveInScene());
  EXPECT_FALSE(Locate<GameActionsManager>()->IsActive());
  GameActionReference later(GameActionType::Other);
  bool started = false;
  later.OnStartAction = {this, [&started] { started = true; }};
  Locate<GameActionsManager>()->AddGameAction(later, true);
  EXPECT_TRUE(started);
  later.End();
}

}  // namespace
}  // namespace pelmora

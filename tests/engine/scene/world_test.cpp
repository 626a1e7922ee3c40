/*
 * Drives a whole game world through a test stage and checks hook order, destruction, reparenting,
 * waits, routines, scene changes and seeded randomness. Objects are loaded from YAML, a fixed
 * number of frames or seconds is run, and then the diary of Witness or the counts of Worker are
 * compared. Reading the diary empties it, so each comparison covers just what happened since the
 * last read.
 */
#include <gmock/gmock.h>

#include "engine/core/per_game.h"
#include "engine/motion/tween.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

PerGame<std::vector<std::string>> diary;

/// Writes down its hooks, and does what a test asks in one of them.
struct Witness : Component {
  std::map<std::string, std::function<void()>> on;
  bool keep = false;

  // The entry is written before the test's action runs, so whatever the action sets off is written
  // after it. The lookup comes first because indexing an absent hook would insert an empty
  // function, and calling that throws.
  void Note(const std::string& hook) {
    diary->push_back(Self().name + " " + hook);
    if (on.contains(hook)) on[hook]();
  }
  void OnWake() override {
    if (keep) Self().KeepAcrossScenes();
    Note("wake");
  }
  void OnEnable() override { Note("enable"); }
  void OnFirstRun() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnPause(bool) override { Note("pause"); }
  void OnLeaveScene() override { Note("leave"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  BIND_FIELDS(keep)
};

struct Worker : Component {
  RoutineHandle handle;
  std::vector<int64_t> frames;
  int steps = 0;

  void OnPhysicsStep() override { ++steps; }
  void Mark() { frames.push_back(Time().Frame()); }

  Routine Tick(float seconds) {
    for (;;) {
      Mark();
      co_await Seconds(seconds);
    }
  }
  // Stopping does not cut the body short: it runs on to its next co_await, so the first Mark
  // counts and the second is never reached.
  Routine StopItself(bool bySwitchingOff) {
    co_await NextFrame();
    bySwitchingOff ? Self().SetActive(false) : handle.Stop();
    Mark();
    co_await NextFrame();
    Mark();
  }
  Routine Inner(bool fail) {
    co_await RealSeconds(0.5f);
    if (fail) throw std::runtime_error("out of bottles");
  }
  Routine Outer() {
    for (const bool fail : {false, true}) {
      co_await Inner(fail);
      Mark();
    }
  }
};

struct Scene : testing::Test, test::Stage {
  Scene() { types.Add<Witness, Worker>(); }
  static std::vector<std::string> Diary() { return std::exchange(*diary, {}); }
};

// Bike gives no wake order and falls between Register's -1 and City's 1. Register is disabled, so
// it wakes but gets no later hook. Shut does not wake until it is switched on, and then at once,
// without a frame.
TEST_F(Scene, ComponentsWakeInTheOrderOfTheDataAndRunAfterAllWakes) {
  Load(R"(
- {name: City, Witness: {wakeOrder: 1}, children: [{name: Bike, Witness: }, {name: Shut, active: false, Witness: }]}
- {name: Register, Witness: {wakeOrder: -1, enabled: false}}
)");
  RunFrames(1);
  EXPECT_THAT(Diary(), ElementsAre("Register wake", "Bike wake", "Bike enable", "City wake", "City enable",
                                   "Bike first", "City first", "Bike frame", "City frame"));
  Find("City/Shut").SetActive(true);
  EXPECT_THAT(Diary(), ElementsAre("Shut wake", "Shut enable"));
}

TEST_F(Scene, SwitchingFromInsideAHookNeverDoublesOrLosesOne) {
  Load("- {name: A, active: false, Witness: , children: [{name: B, Witness: }]}");
  Find<Witness>("A").on["wake"] = [&] { Find("A").SetActive(false); };
  Find("A").SetActive(true);
  EXPECT_THAT(Diary(), ElementsAre("A wake"));

  Find("A").SetActive(true);
  RunFrames(1);
  // B goes off and on again before its own turn in this frame; it must still get exactly one
  // frame, and no second first run.
  Find<Witness>("A").on["frame"] = [&] {
    for (const bool on : {false, true}) Find("A/B").SetActive(on);
  };
  Diary();
  RunFrames(1);
  EXPECT_THAT(Diary(), ElementsAre("A frame", "B disable", "B enable", "B frame"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndAnExceptionDoesNotStopIt) {
  Load("- {name: A, Witness: }\n- {name: B, Witness: }");
  const Ref<Witness> a = Find<Witness>("A"), b = Find<Witness>("B");
  a->on["frame"] = [&] {
    b->Self().Destroy();
    b->Self().Destroy();
    Ref<Witness>()->Note("");
  };
  // A is destroyed during the clean-up itself and must go in that same clean-up: had it waited,
  // the second frame would write another "A frame".
  b->on["destroy"] = [&] { a->Self().Destroy(); };
  const test::ExpectedErrors expected;
  Diary();
  RunFrames(2);
  EXPECT_THAT(Diary(), ElementsAre("A first", "B first", "A frame", "B frame", "B disable", "B destroy", "A disable",
                                   "A destroy"));
  EXPECT_THAT(expected.errors, ElementsAre("/A (Witness): an empty reference to Witness was used"));
  EXPECT_FALSE(a || b);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
  Load("- {name: Tray, at: [1, 2, 3], turn: 90, scale: 2}\n- {name: Cup, at: [5, 2, 3]}");
  Object &tray = Find("Tray"), &cup = Find("Cup");
  // In the world the cup is 4 along x from the tray. The tray's quarter turn makes that its
  // forward axis and its scale of 2 halves the distance, so the local place is (0, 0, 2).
  cup.SetParent(tray);
  EXPECT_NEAR(glm::distance(cup.LocalPosition(), Vec3(0, 0, 2)), 0, 1e-5);
  EXPECT_NEAR(cup.Forward().z, 1, 1e-5);
  EXPECT_EQ(cup.LocalScale().x, 0.5f);
  tray.SetPosition(kZero);
  EXPECT_NEAR(cup.Position().x, 4, 1e-5);
  EXPECT_THROW(tray.SetParent(cup), InvalidOperation);
  tray.SetLocalScale(kZero);
  cup.SetPosition(kOne);
  EXPECT_EQ(cup.LocalPosition(), kZero) << "not NaN";
}

TEST_F(Scene, WaitsAndStepsKeepExactTimeAndStopWithGameTime) {
  Worker& worker = world.Root().AddChild("W").Add<Worker>();
  worker.Start(worker.Tick(0.1f));
  // The first mark comes before any wait, then ten follow each second: 1 + 36000. Physics makes
  // 180000 / 3600 = 50 steps a second.
  RunSeconds(3600);
  EXPECT_EQ(worker.frames.size(), 36001u);
  EXPECT_EQ(worker.steps, 180000);
  world.clock.SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(worker.frames.size(), 36001u);
  EXPECT_EQ(worker.steps, 180000);
}

TEST_F(Scene, ARoutineThatStopsItselfEndsAtItsNextWait) {
  for (const bool bySwitchingOff : {false, true}) {
    Worker& worker = world.Root().AddChild("W").Add<Worker>();
    worker.handle = worker.Start(worker.StopItself(bySwitchingOff));
    RunFrames(5);
    EXPECT_EQ(worker.frames.size(), 1u);
    EXPECT_FALSE(worker.handle.IsRunning());
  }
}

TEST_F(Scene, AnInnerRoutineRunsAsAPartOfTheOuterAndPassesItsExceptionOn) {
  Worker& worker = world.Root().AddChild("W").Add<Worker>();
  const test::ExpectedErrors expected;
  // RealSeconds goes on while game time stands still: the mark at frame 30 is half a second at 60
  // frames a second.
  world.clock.SetScale(0);
  worker.Start(worker.Outer());
  RunSeconds(2);
  EXPECT_THAT(worker.frames, ElementsAre(30));
  EXPECT_THAT(expected.errors, ElementsAre("/W (Worker): out of bottles"));
}

TEST_F(Scene, ASceneChangeDropsAllThatWasPendingAndSparesWhatIsKept) {
  assets.AddFile("scenes/next.yaml", "children: [{name: New, Witness: }]");
  Load("- {name: Kept, Witness: {keep: true}, Worker: }\n- {name: Old, Witness: , Worker: }");
  Worker &kept = Find<Worker>("Kept"), &old = Find<Worker>("Old");
  Event<> later;
  old.Start(old.Outer());
  // Work ends with the component that started it, so this call is dropped with Old although its
  // target, Kept, lives on. The tween on Kept finishes its move, but its end has no Old left to
  // call. Only Kept's own call remains, at frame 60.
  old.After(0.5f, {&kept, &Worker::Mark});
  later.Add(&old, &Worker::Mark);
  tween::Move(old.Self(), kUp, 0.5f).OnEnd({&kept, &Worker::Mark});
  tween::Move(kept.Self(), kUp, 0.5f).OnEnd({&old, &Worker::Mark});
  kept.After(1, {&kept, &Worker::Mark});
  RunFrames(1);
  Diary();

  world.Service<Scenes>().Load("Next");
  RunFrames(1);
  EXPECT_THAT(Diary(), ElementsAre("Kept frame", "Old frame", "Kept leave", "Old leave", "Old disable", "Old destroy",
                                   "New wake", "New enable", "New first"));
  later.Raise();
  RunSeconds(2);
  EXPECT_THAT(kept.frames, ElementsAre(60));
  EXPECT_EQ(kept.Self().Position(), kUp);
}

TEST(Worlds, OneSeedGivesOneGameAndStaticsStartAfresh) {
  const auto play = [](uint64_t seed) {
    World world({.seed = seed});
    EXPECT_TRUE(diary->empty());
    diary->push_back("played");
    std::vector<int> drawn;
    // The upper end is left out, so Range(-1, 2) gives -1, 0 or 1; with both ends equal it gives
    // that number.
    for (int i = 0; i < 200; ++i) drawn.push_back(Random().Range(-1, 2));
    EXPECT_EQ(Random().Range(4, 4), 4);
    return drawn;
  };
  EXPECT_EQ(play(7), play(7));
  EXPECT_NE(play(7), play(8));
  EXPECT_THAT(play(7), testing::AllOf(testing::Each(testing::AnyOf(-1, 0, 1)), testing::IsSupersetOf({-1, 0, 1})));
}

}  // namespace
}  // namespace engine

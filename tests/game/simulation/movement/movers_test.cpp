/*
 * Checks the two ways a character travels: along a path that goes round obstacles, and in a
 * straight line. Each test sends a mover off, runs frames and compares the words its callbacks
 * have written into one string, which shows both their number and their order. The gate can be
 * switched on and off to shut or open the far end of the floor.
 */
#include <gtest/gtest.h>

#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "game/simulation/movement/move_controller.h"
#include "game/simulation/movement/types.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using namespace engine;

struct Movers : testing::Test, test::Stage, Tracked {
  Movers() {
    AddPhysicsTypes(types);
    AddNavigationTypes(types);
    AddMovementTypes(types);
    Load(R"(
- {name: Floor, Floor: {size: [20, 1, 20]}}
- {name: Counter, at: [3, 0, 0], Obstacle: {size: [1, 1, 4]}}
- {name: Gate, at: [0, 0, 6], Obstacle: {size: [22, 1, 1]}}
- {name: Customer, NavAgent: {}, MoveOnPathController: {lookAtTransform: Figure}, children: [{name: Figure}]}
- {name: Straight, NormalMoveController: {lookAtTransform: .}}
)");
  }

  // Adds its listener at each call, so a test should fetch a mover once. A second call would write
  // "there " twice for one arrival.
  MoveController& Mover(std::string_view name) {
    MoveController& mover = Find<MoveController>(name);
    mover.onInPosition.Add(Note("there "));
    return mover;
  }

  // Keeps the pointer and not a copy of the word, so it is meant for literals.
  Callback<> Note(const char* word) {
    return {this, [this, word] { heard += word; }};
  }

  static bool IsAt(const MoveController& mover, Vec3 place) {
    return glm::distance(mover.Self().Position(), place) < 0.1f;
  }

  // Within 2 degrees. It asks the part that is turned, which for the customer is the child Figure
  // and not the mover itself.
  static bool Faces(const MoveController& mover, Vec3 direction) {
    return AngleBetween(mover.LookAtTransform().Forward(), direction) < 2;
  }

  std::string heard;
};

TEST_F(Movers, APathMoverTurnsIntoItsWayGoesRoundAndFacesThePointAtTheEnd) {
  MoveController& mover = Mover("Customer");
  // Heights are left out of both points: it arrives at y = 0 and looks level towards z = -5, which
  // is -kForward.
  mover.GoTo({6, 3, 0}, {6, 9, -5}, Note("start "), Note("end "), false);
  RunFrames(2);
  EXPECT_EQ(heard, "start ");
  // It turns gradually, so after two frames it is 12 degrees off its first direction.
  EXPECT_NEAR(AngleBetween(mover.LookAtTransform().Forward(), kForward), 12, 0.1f);

  RunSeconds(1.3);
  EXPECT_TRUE(mover.isMoving) << "straight through the counter would take 1.2 s";
  RunSeconds(1);
  EXPECT_EQ(heard, "start end there ");
  EXPECT_TRUE(IsAt(mover, {6, 0, 0}) && Faces(mover, -kForward));
  // The Figure has turned and the mover has not.
  EXPECT_EQ(mover.Self().Rotation(), kUnturned);
}

TEST_F(Movers, APathMoverSentToWhereItStandsStartsInOneFrameAndArrivesInTheNext) {
  MoveController& mover = Mover("Customer");
  mover.Self().SetPosition({-4, 0, 0});
  // With the last argument true, the second one is a direction. Read as a point, (-1, 0, 0) would
  // lie on the +x side of the mover and turn it the other way.
  mover.GoTo({-4, 0, 0}, -kRight, Note("start "), true);
  RunFrames(1);
  EXPECT_EQ(heard, "start ");
  RunFrames(1);
  EXPECT_EQ(heard, "start there ");
  EXPECT_TRUE(Faces(mover, -kRight));
}

TEST_F(Movers, APathMoverWaitsInSilenceWhileThereIsNoWay) {
  MoveController& mover = Mover("Customer");
  // The gate is 22 wide on a floor of 20, so it closes off z = 9 completely.
  mover.GoTo({0, 0, 9}, kZero, Note("start "), false);
  RunSeconds(3);
  EXPECT_EQ(heard, "");

  Find("Gate").SetActive(false);
  // Long enough to set off, but at 5 units a second it covers about 2.5, so it is still in front
  // of the gate when that shuts.
  RunSeconds(0.5);
  Find("Gate").SetActive(true);
  RunSeconds(3);
  EXPECT_EQ(heard, "start ") << "a way that shuts is no arrival";

  Find("Gate").SetActive(false);
  RunSeconds(3);
  EXPECT_EQ(heard, "start there ");
}

TEST_F(Movers, APathMoverCanBeSentBeforeItIsShownAndSentOnFromItsEndCallback) {
  MoveController& mover = Mover("Customer");
  mover.Self().SetActive(false);
  const auto goOn = [&] { mover.GoTo({-3, 0, -3}, kZero, Note("again "), false); };
  // Sent while inactive, so the order has to last until the mover is switched on.
  mover.GoTo({-3, 0, 0}, kZero, nullptr, {this, goOn}, false);
  mover.Self().SetActive(true);
  RunSeconds(2);
  // The first arrival is told before the second start, even though the end callback has already
  // given the new order.
  EXPECT_EQ(heard, "there again there ");
  EXPECT_TRUE(IsAt(mover, {-3, 0, -3}));
}

TEST_F(Movers, AStraightMoverTellsOfItsArrivalOnceItHasTurned) {
  MoveController& mover = Mover("Straight");
  mover.GoTo({5, 0, 0}, {5, 0, -9}, Note("start "), Note("end "), false);
  // No frame has run yet: the straight mover reports its start from within GoTo.
  EXPECT_EQ(heard, "start ");
  RunSeconds(0.5);
  EXPECT_TRUE(IsAt(mover, {2.5f, 0, 0}) && Faces(mover, kRight));
  // After 1.03 s the 5 units are covered and it has stopped, but it is still turning, so the
  // arrival is not told yet.
  RunSeconds(0.53);
  EXPECT_FALSE(mover.isMoving);
  EXPECT_EQ(heard, "start ");
  RunSeconds(0.2);
  // The end callback is not heard from this mover; the arrival comes through onInPosition.
  EXPECT_EQ(heard, "start there ");
  EXPECT_TRUE(Faces(mover, -kForward));
  EXPECT_THROW(mover.LookAt(kZero), InvalidOperation);
}

TEST_F(Movers, StoppedMoversStayPutEvenOffTheMeshAndCanBeSentAgain) {
  for (const char* name : {"Customer", "Straight"}) {
    SCOPED_TRACE(name);
    // Both movers write into the same string, so it is emptied for each.
    heard.clear();
    MoveController& mover = Mover(name);
    // The floor ends at x = -10, so this is 4 units beyond it.
    mover.Self().SetPosition({-14, 0, 0});
    mover.GoTo(kZero, kZero, Note("start "), false);
    RunSeconds(0.3);
    mover.Stopped();
    const Vec3 place = mover.Self().Position();
    RunSeconds(4);
    EXPECT_EQ(mover.Self().Position(), place);

    mover.GoTo(kZero, kZero, Note("start "), false);
    // At 5 units a second, 14 units take 2.8 s.
    RunSeconds(4);
    // Two starts and one arrival: the stopped journey is not reported as finished.
    EXPECT_EQ(heard, "start start there ");
  }
}

}  // namespace
}  // namespace pelmora

/*
 * Tests zones, rooms and doors by teleporting the player between points and reading flags, events
 * or the angle of a door.
 */
#include "engine/motion/animator.h"
#include "game/simulation/zones/room_enter_controller.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

using Zones = Yard;

TEST_F(Zones, OnlyThePlayerCounts) {
  const auto& zone = Build("use: gym/zone").Get<PlayerEnterController>();
  Object& worker = Build("{tag: Worker, Body: {}}");
  RunFrames(2);
  EXPECT_FALSE(zone.PlayerEnter);

  StandAt(kZero);
  // Removing the worker from a zone that the player still occupies must not end the player's
  // visit.
  worker.Destroy();
  RunFrames(3);
  EXPECT_TRUE(zone.PlayerEnter);
  StepAside();
  EXPECT_FALSE(zone.PlayerEnter);
}

TEST_F(Zones, ARoomIsEnteredByPassingItsDoorwayAndNotByTurningBackInIt) {
  auto& room = Build(R"(
RoomEnterController: {exit: Outer, enter: Inner, safeArea: Safe}
children:
  - {use: gym/zone, name: Outer}
  - {use: gym/zone, name: Inner, at: [0, 0, 3]}
  - {use: gym/zone, name: Safe, at: [0, 0, 9]}
)")
                   .Get<RoomEnterController>();
  std::string heard;
  room.OnRoomEnter.Add(&room, [&] { heard += "in "; });
  room.OnRoomExit.Add(&room, [&] { heard += "out "; });
  room.OnSafeAreaEnter.Add(&room, [&] { heard += "safe "; });
  room.OnSafeAreaExit.Add(&room, [&] { heard += "unsafe "; });
  const auto walk = [&](std::initializer_list<float> stops) {
    for (const float z : stops) StandAt({0, 0, z});
    // Returns what was heard on this walk and clears it, so each expectation covers only its own
    // stops.
    return std::exchange(heard, "");
  };

  // Outer lies at 0 and Inner at 3. Reaching Inner and turning back raises nothing, and entry
  // counts only once the player is past both, at 6.
  EXPECT_EQ(walk({0, 3, 0}), "");
  EXPECT_EQ(walk({3, 6}), "in safe ");
  EXPECT_EQ(walk({9, 6}), "safe unsafe ");
  EXPECT_EQ(walk({3, 0}), "");
  EXPECT_TRUE(room.PlayerEnter);
  EXPECT_EQ(walk({-3}), "out unsafe ");
}

TEST_F(Zones, ADoorSwingsAwayFromTheFirstWalkerAndClosesAfterTheLast) {
  Object& door = Build("use: gym/door");
  const auto swing = [&] {
    RunSeconds(0.6);
    // Rounds the wing's direction to 0 when closed, or to 1 or -1 depending on the side it opened
    // to.
    return std::round(door.Find("Left")->Right().z);
  };

  Build("{tag: Litter, Body: {}}");
  EXPECT_EQ(swing(), 0);
  StandAt({0, 0, -1});
  EXPECT_EQ(swing(), 1);

  Object& customer = Build("children: [{tag: Customer, at: [0, 0, 1], Body: {}}]");
  RunFrames(2);
  // The customer still stands in the doorway on the far side, so the door keeps its first
  // direction until that body is gone.
  StepAside();
  EXPECT_EQ(swing(), 1);
  customer.Destroy();
  EXPECT_EQ(swing(), 0);

  StandAt({0, 0, 1});
  EXPECT_EQ(swing(), -1);

  door.SetActive(false);
  StepAside();
  door.SetActive(true);
  EXPECT_EQ(swing(), 0);
  StandAt({0, 0, -1});
  EXPECT_EQ(swing(), 1) << "a door that was switched off forgets who was in it";
}

}  // namespace
}  // namespace pelmora

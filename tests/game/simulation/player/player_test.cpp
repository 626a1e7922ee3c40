/*
 * Checks how the player character answers the stick, the floor, an upgrade and a new skin. The
 * finger holds the stick, frames run, and the test reads position, pose and signs from the scene.
 * A held stick stays held until it is set again, so each step builds on the one before it.
 */
#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/joystick.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

class ThePlayerCharacter : public Yard {
 protected:
  /// How far the player gets in one second.
  Vec3 Travel() {
    // A few frames let a change of the stick or of the freeze take effect before measuring starts.
    RunFrames(5);
    const Vec3 from = ThePlayer().Self().Position();
    RunSeconds(1);
    return ThePlayer().Self().Position() - from;
  }

  std::string Pose() { return ThePlayer().StickMan->FindBelow<engine::Animator>()->StateName(); }
};

TEST_F(ThePlayerCharacter, WalksUpTheScreenUnlessFrozen) {
  int stops = 0;
  ThePlayer().OnPlayerStopsMoving.Add(&ThePlayer(), [&] { ++stops; });
  // Up on the stick is the diagonal between +x and +z in the world.
  const Vec3 upTheScreen = glm::normalize(Vec3(1, 0, 1));

  finger.HoldStick({0, 1});
  EXPECT_LT(glm::distance(Travel(), upTheScreen * ThePlayer().MaxMoveSpeed), 0.1f);
  EXPECT_LT(glm::distance(ThePlayer().StickMan->Forward(), upTheScreen), 0.01f);
  EXPECT_EQ(Pose(), "run");
  EXPECT_TRUE(ThePlayer().Self().FindBelow<engine::ParticleSystem>()->IsPlaying());

  ThePlayer().ForceTask(true);
  EXPECT_EQ(Travel(), kZero);
  EXPECT_EQ(Pose(), "idle");
  finger.HoldStick({0, 0});
  RunFrames(5);
  // The stick was let go while the player was frozen, so the stop is not told until the freeze
  // ends, and then once.
  EXPECT_EQ(stops, 0);

  ThePlayer().ForceTask(false);
  EXPECT_EQ(Travel(), kZero);
  EXPECT_EQ(stops, 1);
}

TEST_F(ThePlayerCharacter, AFaintTouchKeepsAWalkGoingButStartsNone) {
  // Without a dead zone even the faintest touch reaches the player.
  world.Root().FindBelow<engine::Joystick>()->deadZone = 0;
  // The order matters: 0.015 does not start a walk, but keeps one going that 0.025 has started,
  // and 0.005 ends it.
  for (const auto& [power, isMoving] : {std::pair{0.015f, false}, {0.025f, true}, {0.015f, true}, {0.005f, false}}) {
    finger.HoldStick({power, 0});
    RunFrames(5);
    EXPECT_EQ(ThePlayer().IsMoving, isMoving) << power;
  }
}

TEST_F(ThePlayerCharacter, IsKeptOnTheFloor) {
  ThePlayer().SetDefaultPosition(kOrigin);
  // From above the floor the player is set down at the same x. From below it goes back to the
  // default position, which loses the 3 as well.
  StandAt({3, 2, 0});
  EXPECT_EQ(ThePlayer().Self().Position(), kOrigin + Vec3(3, 0, 0));
  StandAt({3, -2, 0});
  EXPECT_EQ(ThePlayer().Self().Position(), kOrigin);
}

TEST_F(ThePlayerCharacter, ACapacityUpgradeMakesRoomInAFullBagAtOnce) {
  const Object& fullSign = *ThePlayer().Self().Find("Full");
  Fill(Bag(), "bottle", Bag().capacity);
  EXPECT_TRUE(fullSign.IsActive());

  // Nothing is taken from the bag, so the room and the vanished sign come from the upgrade alone.
  Locate<UpgradePowerManager>()->UpgradePower(UpgradeType::PlayerCapacity);
  EXPECT_TRUE(Bag().CanAddItem(Kind("bottle")));
  EXPECT_FALSE(fullSign.IsActive());
}

TEST_F(ThePlayerCharacter, ANewSkinGoesOnCarrying) {
  Fill(Bag(), "bottle", 1);
  assets.AddFile("new_skin.yaml", "{use: models/figure, with: {graph: animators/carrier}}");
  ThePlayer().SetSkin(Template::Named("new_skin"));
  RunFrames(3);
  // The new figure replaces the old one rather than standing beside it.
  EXPECT_EQ(ThePlayer().StickMan->Find("Skin")->ChildCount(), 1);
  // The bag is not touched after the change, so the new animator must have been told that the
  // player carries.
  EXPECT_EQ(Pose(), "idleCarry");
}

}  // namespace
}  // namespace pelmora

/*
 * Pushes a round body of radius 0.3 about and checks where obstacles let it come to rest. Steer
 * sets the velocity before each frame and returns the position, so a test reads as a series of
 * pushes from wherever the last one ended. Expected stops are the obstacle's near face less the
 * radius.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

#include "engine/physics/obstacle.h"
#include "tests/support/placing.h"

namespace engine {
namespace {

class RigidBodies : public testing::Test {
 protected:
  RigidBodies() { body.radius = 0.3f; }

  /// Holds a velocity, as a joystick does.
  Vec3 Steer(Vec3 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
      body.SetVelocity(velocity);
      world.RunFrame();
    }
    return body.Self().Position();
  }

  World world;
  RigidBody& body = test::Place<RigidBody>("Player", kZero);
};

TEST_F(RigidBodies, MoveTheSameDistanceInEveryFrame) {
  Vec3 last = Steer({6, 0, 0}, 3);
  for (int frame = 0; frame < 20; ++frame) {
    // Writes back the same x and z with a height that alternates between 0 and 1. The next frame
    // must still advance by 6 / 60 = 0.1.
    body.Self().SetPosition(Flat(last) + Vec3(0, frame % 2, 0));  // Setting the height must not disturb it.
    const Vec3 now = Steer({6, 0, 0}, 1);
    EXPECT_NEAR(now.x - std::exchange(last, now).x, 0.1f, 1e-3f) << "frame " << frame;
  }
}

TEST_F(RigidBodies, SlideAlongAWallOfSeveralPiecesAtFullSpeed) {
  // The pieces join into one wall from x = -0.5 to 7.5 with its face at z = 0.9. The seams must
  // not catch the body, which rests at z = 0.6.
  for (int piece = 0; piece < 8; ++piece) test::Place<Obstacle>("Wall", {piece, 0, 1}, {1, 2, 0.2f});
  const Vec3 end = Steer({5, 0, 5}, 60);
  EXPECT_NEAR(end.x, 5, 0.2f);
  EXPECT_NEAR(end.z, 0.6f, 0.03f);
  EXPECT_NEAR(body.Velocity().z, 0, 0.01f);
}

TEST_F(RigidBodies, AreStoppedByObstaclesAsTheyAreNow) {
  Obstacle& wall = test::Place<Obstacle>("Wall", {2, 0, 0}, {4, 2, 0.05f});
  wall.Self().SetLocalEuler({0, 90, 0});
  // Turned by 90 degrees the wall is 0.05 thick along x, while the body covers a whole unit in a
  // frame. It must stop at 2 - 0.025 - 0.3 = 1.675.
  EXPECT_NEAR(Steer({60, 0, 0}, 20).x, 1.675f, 0.03f) << "however fast it goes";

  wall.Self().SetPosition({4, 0, 0});
  // Scaling the local z, which now lies along x, makes the wall 1 thick: 4 - 0.5 - 0.3 = 3.2.
  wall.Self().SetLocalScale({1, 1, 20});
  EXPECT_NEAR(Steer({5, 0, 0}, 60).x, 3.2f, 0.03f);

  wall.Self().SetActive(false);
  test::Place<Obstacle>("Lintel", {5, 2.5f, 0});
  test::Place<Obstacle>("Pillar", {7, 0, 0}).radius = 1;
  EXPECT_NEAR(Steer({5, 0, 0}, 60).x, 5.7f, 0.03f);
}

TEST_F(RigidBodies, AreTeleportedThroughWallsAndPushedOutOfNewOnes) {
  test::Place<Obstacle>("Wall", {2, 0, 0}, {1, 2, 9});
  for (int phase = 0; phase < 6; ++phase) {
    Steer({0, 0, 3}, 6);
    body.Self().SetPosition({5, 0, phase});
    // Exact equality, so nothing of the earlier push may carry over into the new place.
    EXPECT_EQ(Steer(kZero, 1), Vec3(5, 0, phase));
  }
  // The body stands inside at (5, 5). The side at x = 4.2 is nearest, so it is pushed out to 4.2 -
  // 0.3 = 3.9.
  test::Place<Obstacle>("Machine", {5.2f, 0, 5}, {2, 1, 2});
  EXPECT_NEAR(Steer(kZero, 60).x, 3.9f, 0.03f);
}

}  // namespace
}  // namespace engine

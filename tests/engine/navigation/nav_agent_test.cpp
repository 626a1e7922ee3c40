/*
 * Walks one agent over a floor of 30 by 10 units and checks its speed, its path state and where it
 * ends. A destination is first pending, then a path, and both are gone on arrival, which is what
 * SecondsToArrive waits for. The high acceleration set by the fixture makes travel time nearly
 * distance over speed, unless a test lowers it.
 */
#include "engine/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/navigation/floor.h"
#include "engine/physics/obstacle.h"
#include "tests/support/placing.h"

namespace engine {
namespace {

class NavAgents : public testing::Test {
 protected:
  NavAgents() {
    test::Place<Floor>("Floor", kZero, {30, 1, 10});
    agent.speed = 5;
    agent.acceleration = 100;
  }

  // Gives up after 1000 frames, so an agent that never arrives fails the caller's check instead of
  // hanging the test.
  float SecondsToArrive() {
    int frames = 0;
    for (; (agent.HasPath() || agent.IsPathPending()) && frames < 1000; ++frames) world.RunFrame();
    return frames * kFrameSeconds;
  }

  World world;
  Object& walker = world.Root().AddChild("Walker");
  NavAgent& agent = walker.Add<NavAgent>();
};

TEST_F(NavAgents, SpeedUpWalkAndBrakeToTheStoppingDistance) {
  agent.acceleration = 5;
  agent.stoppingDistance = 2;
  agent.SetDestination({12, 0, 0});
  test::RunFrames(30);
  EXPECT_NEAR(agent.Velocity().x, 2.5f, 0.01f);
  // Ten units remain before the stopping distance: 1 s to reach speed 5 over 2.5 units, 1 s at
  // full speed, 1 s to brake over 2.5. Half a second of the 3 has passed.
  EXPECT_NEAR(SecondsToArrive(), 2.5f, 0.1f);
  EXPECT_NEAR(walker.Position().x, 10, 0.02f);
  EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavAgents, ShowEvenTheShortestPathForAFrame) {
  agent.SetDestination({0.001f, 0, 0});
  EXPECT_TRUE(agent.IsPathPending());
  world.RunFrame();
  EXPECT_TRUE(agent.HasPath());
  world.RunFrame();
  EXPECT_FALSE(agent.HasPath() || agent.IsPathPending());
}

TEST_F(NavAgents, WaitWhileTheWayIsShutAndGoOnWhenItOpens) {
  agent.SetDestination({12, 0, 0});
  test::RunFrames(10);
  // The wall spans z -6 to 6 and the floor just -5 to 5, so there is no way round.
  Object& wall = test::Place<Obstacle>("Wall", {6, 0, 0}, {1, 2, 12}).Self();
  test::RunFrames(120);
  EXPECT_TRUE(agent.IsPathPending());
  EXPECT_LT(walker.Position().x, 3);

  // Now it spans z -3 to 9, which opens a gap along the floor's edge below z = -3.
  wall.SetPosition({6, 0, 3});
  float widest = 0;
  for (int frame = 0; frame < 240; ++frame, world.RunFrame()) widest = std::min(widest, walker.Position().z);
  EXPECT_LT(widest, -3.2f);
  EXPECT_LT(glm::distance(walker.Position(), {12, 0, 0}), 0.01f);
}

TEST_F(NavAgents, CanBeStoppedMovedWarpedAndDisabled) {
  agent.SetDestination({10, 0, 0});
  test::RunFrames(10);
  agent.isStopped = true;
  // z = 7 is off the floor. A stopped agent keeps its path but must leave the position set by
  // others alone.
  walker.SetPosition({10, 0.5f, 7});
  test::RunFrames(10);
  EXPECT_TRUE(agent.HasPath());
  EXPECT_FALSE(agent.IsOnMesh());
  EXPECT_EQ(walker.Position(), Vec3(10, 0.5f, 7));

  agent.isStopped = false;
  EXPECT_NEAR(SecondsToArrive(), 7 / 5.0f, 0.1f);
  EXPECT_LT(glm::distance(walker.Position(), {10, 0.5f, 0}), 0.01f);

  agent.SetDestination(kZero);
  EXPECT_TRUE(agent.Warp({-20, 0, 1}));
  test::RunFrames(10);
  // The floor ends at x = -15, so the warp lands there. Staying put for ten frames shows that the
  // old destination was dropped.
  EXPECT_LT(glm::distance(walker.Position(), {-15, 0, 1}), 0.01f);
  EXPECT_TRUE(agent.IsOnMesh());

  agent.SetDestination(kZero);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsPathPending());
}

}  // namespace
}  // namespace engine

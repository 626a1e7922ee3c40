#include "engine/motion/spring.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr float kRate = 8;

// Runs a spring for `seconds` in frames of `frame` after a goal that starts at `from` and moves at `velocity`, and
// gives the farthest it got past the goal along the goal's way.
float FarthestPast(Spring& spring, Vec3 from, Vec3 velocity, float seconds, float frame) {
  float farthest = 0;
  Vec3 goal = from;
  for (float time = 0; time < seconds; time += frame) {
    spring.Step(goal, velocity, kRate, frame);
    goal += velocity * frame;
    farthest = std::max(farthest, spring.position.x - goal.x);
  }
  return farthest;
}

TEST(Spring, ComesToAGoalThatJumpsWithoutPassingItAndWhateverTheFrames) {
  for (const float frame : {1 / 120.0f, 1 / 60.0f, 1 / 20.0f}) {
    SCOPED_TRACE(frame);
    Spring spring;
    EXPECT_EQ(FarthestPast(spring, {10, 0, 0}, kZero, 2, frame), 0);
    EXPECT_NEAR(spring.position.x, 10, 1e-3f);
    EXPECT_NEAR(spring.velocity.x, 0, 1e-2f);
  }
  // The step is exact: one long frame lands where many short ones do.
  Spring once, often;
  once.Step({10, 0, 0}, kZero, kRate, 0.25f);
  for (int frame = 0; frame < 30; ++frame) often.Step({10, 0, 0}, kZero, kRate, 0.25f / 30);
  EXPECT_NEAR(once.position.x, often.position.x, 1e-4f);
  EXPECT_NEAR(once.velocity.x, often.velocity.x, 1e-3f);
}

TEST(Spring, FollowsAGoalOfSteadyVelocityWithoutLagAndCatchesUpWithoutPassingIt) {
  Spring on;
  on.Rest({0, 0, 0});
  on.velocity = {5, 0, 0};
  Vec3 goal = kZero;
  for (int frame = 0; frame < 60; ++frame) {
    on.Step(goal, {5, 0, 0}, kRate, 1 / 60.0f);
    goal.x += 5 / 60.0f;
  }
  EXPECT_NEAR(on.position.x, goal.x, 1e-4f);

  // Left behind a goal that walks on, as a view is when a tour sets out, it comes to it from behind.
  Spring behind;
  behind.Rest({-3, 0, 0});
  behind.velocity = {5, 0, 0};
  EXPECT_LE(FarthestPast(behind, kZero, {5, 0, 0}, 2, 1 / 60.0f), 1e-4f);
  EXPECT_NEAR(behind.velocity.x, 5, 1e-2f);
}

}  // namespace
}  // namespace engine

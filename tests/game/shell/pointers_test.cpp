/*
 * Covers the things that lead the player's eye: arrows at the screen's edge, the guide line on the
 * ground, and particles that fly to a currency counter. Targets are marks placed around the
 * player, and each test lets frames pass before reading the resulting transforms, line points or
 * particles. The particle tests also follow the completion callbacks, which may be replaced or may
 * start a new flight.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "framework/shell/arrow_line_manager.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "tests/game/shell/game_scene.h"

namespace pelmora {
namespace {

TEST_F(ShellScene, ScreenArrowsPointShrinkAndAreReused) {
  auto& arrows = *Locate<ArrowOnScreenManager>();
  // The camera looks along the diagonal of the ground, so up on the screen is +x and +z together,
  // and left is -x and +z.
  const Vec3 screenUp = glm::normalize(Vec3(1, 0, 1)), screenLeft = glm::normalize(Vec3(-1, 0, 1));
  EXPECT_EQ(arrows.ShowArrow(MarkBesidePlayer(screenUp * 9.0f), engine::kWhite), 1);
  EXPECT_EQ(arrows.ShowArrow(MarkBesidePlayer(screenUp * 12.0f), engine::kWhite), 2);
  RunFrames(2);
  // An arrow's number is its place in the pool plus one. The arrow is scaled by its target's
  // distance: nothing at 9 units, 0.8 at 12 and full size at 40.
  Object& pool = Find("/Canvas/Main/Arrows");
  EXPECT_EQ(pool.Child(0).LocalScale(), kZero);
  EXPECT_NEAR(pool.Child(1).LocalScale().x, 0.8f, 1e-3);
  EXPECT_NEAR(pool.Child(1).Right().y, 1, 1e-3);

  arrows.HideArrow(1);
  // Number 7 was never handed out, and hiding it must do no harm. The next arrow takes the freed
  // number 1 rather than 3.
  arrows.HideArrow(7);
  EXPECT_EQ(arrows.ShowArrow(MarkBesidePlayer(screenLeft * 40.0f), engine::kWhite), 1);
  RunFrames(2);
  EXPECT_EQ(pool.Child(0).LocalScale(), kOne);
  EXPECT_NEAR(pool.Child(0).Right().x, -1, 1e-3);

  // The arrows are hidden while the camera is away from the player and come back with it.
  Locate<CameraManager>()->ShowTarget(MarkBesidePlayer(kRight), 0);
  RunSeconds(1);
  EXPECT_FALSE(pool.Child(0).IsActiveInScene());
  Locate<CameraManager>()->StartComBack(0);
  RunSeconds(1);
  EXPECT_TRUE(pool.Child(0).IsActiveInScene());
}

TEST_F(ShellScene, TheGuideLineGrowsOutOfThePlayerEachTime) {
  auto& guide = *Locate<ArrowLineManager>();
  guide.HideArrow();
  // The second target is shown without hiding the first, and the line must still start short
  // again. Height is ignored: (10, 3, 0) is drawn as a line of (10, 0, 0).
  for (const Vec3 offset : {Vec3(10, 3, 0), Vec3(0, 0, -10)}) {
    guide.ShowArrowFromPlayer(MarkBesidePlayer(offset));
    const auto& points = Find<engine::LineRenderer>("/Guide Line").points;
    RunFrames(1);
    EXPECT_LT(glm::distance(points[0], points[1]), 1);
    RunSeconds(2);
    EXPECT_LT(glm::distance(points[1] - points[0], engine::Flat(offset)), 0.01f);
  }
  EXPECT_TRUE(guide.IsActive());
  guide.HideArrow();
  EXPECT_FALSE(guide.IsActive() || Find("/Guide Line").IsActive());
}

TEST_F(ShellScene, GainsFlyToTheirCounterAndReportOnce) {
  auto& gains = *Locate<PropertyItemParticleAnimationManager>();
  auto& bills = Find<engine::ParticleSystem>("/Currency Particles/Money");
  int dropped = 0, ended = 0;
  // A gain of 100 is shown as 20 particles. Its callback is dropped when the second gain takes
  // over before the flight is done, so only the later one reports.
  gains.PlayParticleAnimation(PropertyItemType::Money, 100, kZero, kZero, true, {&gains, [&] { ++dropped; }});
  RunFrames(1);
  EXPECT_EQ(Count(bills.Particles()), 20);
  gains.PlayParticleAnimation(PropertyItemType::Money, 3, kZero, kZero, true, {&gains, [&] { ++ended; }});

  Vec2 lastSeen{0, 0};
  // The limit of 300 frames keeps a particle that never dies from hanging the test. The position
  // is noted before each frame, so the last one noted is where the flight ended.
  for (int frame = 0; frame < 300 && !bills.Particles().empty(); ++frame) {
    EXPECT_EQ(ended, 0);
    lastSeen = bills.Particles().back().position;
    RunFrames(1);
  }
  RunSeconds(1);
  EXPECT_LT(glm::distance(lastSeen, Vec2(Find("/Canvas/Counters/Money/Icon").Position())), 0.1f);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(ShellScene, AnEmptyGainEndsAfterTheWaitAndItsCallbackMayStartAnother) {
  auto& gains = *Locate<PropertyItemParticleAnimationManager>();
  bool ended = false;
  // This starts a new flight from inside the manager's own completion call, so the manager must
  // not clear or overwrite the new request once the callback returns.
  const Callback<> again(&gains, [&] {
    gains.PlayParticleAnimation(PropertyItemType::Gem, 2, kZero, kZero, false, {&gains, [&] { ended = true; }});
  });
  gains.PlayParticleAnimation(PropertyItemType::Gem, 0, kZero, kZero, true, again);
  auto& gems = Find<engine::ParticleSystem>("/Currency Particles/Gem");
  // With nothing to fly, the end comes between 0.45 and 0.6 seconds, and the two gems of the
  // follow-up are then in the air.
  RunSeconds(0.45);
  EXPECT_EQ(Count(gems.Particles()), 0);
  RunSeconds(0.15);
  EXPECT_EQ(Count(gems.Particles()), 2);
  RunSeconds(2);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace pelmora

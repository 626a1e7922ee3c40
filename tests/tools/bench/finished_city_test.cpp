#include <gtest/gtest.h>

#include "framework/registry/service_locator.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "tools/bench/finished_city.h"
#include "tools/bench/frame_costs.h"
#include "tools/drive/frame_meter.h"

namespace bench {
namespace {

constexpr int kFramesPerMinute = 3600;
constexpr double kMostAllocationsPerFrame = 2;

void RunMinutes(FrameCosts& costs, int minutes) {
  for (int frame = 0; frame < minutes * kFramesPerMinute; ++frame) costs.RunFrame();
}

// The benchmark's city is what a player who has bought everything has: every step, every worker, no tutorial. Once
// its customers and goods have all been made, a frame allocates next to nothing, saves included.
TEST(FinishedCity, StandsWholeAndAllocatesLittleOnceItsPeopleAndGoodsAreMade) {
  FinishedGame game({.city = -1});
  drive::Driver& driver = game.Driver();
  const platform::Json state = driver.Execute("state");
  EXPECT_EQ(*state.Find("steps"), *state.Find("stepCount"));
  EXPECT_EQ(*state.Find("cityCompleted"), true);
  EXPECT_EQ(*state.Find("tutorialDone"), true);
  const float hired =
      pelmora::Locate<pelmora::UpgradePowerManager>()->GetUpgradePower(pelmora::UpgradeType::WorkerCount);
  EXPECT_EQ(*state.Find("workers"), static_cast<int>(hired) + 1) << "the shop's extra worker is there too";

  if (!drive::kCountsAllocations) return;
  FrameCosts warmingUp(driver.World());
  RunMinutes(warmingUp, 30);
  FrameCosts steady(driver.World());
  RunMinutes(steady, 10);
  EXPECT_GT(steady.saves, 0);
  EXPECT_LT(steady.AllocationsPerFrame(), kMostAllocationsPerFrame);
  EXPECT_EQ(*driver.Execute("state").Find("errors"), 0);
}

}  // namespace
}  // namespace bench

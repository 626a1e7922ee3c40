/*
 * Checks that a crowd run repeats exactly for the same seed and differs for another.
 */
#include <gtest/gtest.h>

#include "tools/bench/crowd_run.h"

namespace bench {
namespace {

std::pair<int64_t, int64_t> CountsWith(uint64_t seed) {
  const CrowdResult result = RunCrowd({.walkers = 50, .frames = 900, .seed = seed});
  return {result.arrivals, result.triggerEvents};
}

TEST(Crowd, TheSeedAloneDecidesTheCounts) {
  const auto first = CountsWith(7);
  EXPECT_GT(first.first, 50);
  EXPECT_GT(first.second, first.first);
  EXPECT_NE(CountsWith(8), first);
  // Run again after seed 8, so state left over from another run would show.
  EXPECT_EQ(CountsWith(7), first);
}

}  // namespace
}  // namespace bench

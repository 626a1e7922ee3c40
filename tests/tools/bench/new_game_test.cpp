#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/names.h"

#include "tools/bench/new_game.h"

namespace bench {
namespace {

constexpr double kFrameMilliseconds = 16;  ///< One frame at 60 a second.

// A newcomer's first frames in the game scene, the start-up's last frames behind its panel and the first seconds of
// play, each within one frame at 60 a second of the game thread's time. Under the sanitizers a frame costs many times
// what it does in a player's build, so there only the run itself is checked.
TEST(NewGame, NoFrameFromTheLoadOnIsOverOneFrameOfTime) {
  for (const engine::Locale locale : {engine::Locale::en, engine::Locale::fa}) {
    SCOPED_TRACE(engine::EnumName(locale));
    const NewGameRun run = RunNewGame({.locale = locale, .seconds = 5});
    ASSERT_GT(run.frames.size(), 300u);
    EXPECT_TRUE(std::ranges::any_of(run.frames, [](const FrameCost& frame) { return frame.inPlay; }));
#ifndef __SANITIZE_ADDRESS__
    const FrameCost& worst = run.Worst();
    EXPECT_LE(worst.milliseconds, kFrameMilliseconds)
        << "at " << worst.at << " s, with " << worst.allocations << " allocations: " << run.ToJson().Text();
#endif
  }
}

}  // namespace
}  // namespace bench

/*
 * Checks that FramePacer turns uneven display intervals into a steady sixty game frames a second.
 */
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, TheGameKeepsItsPaceOnAnyDisplay) {
  for (const int picturesASecond : {8, 30, 50, 60, 75, 144, 500}) {
    FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < 10 * picturesASecond; ++i) frames += pacer.FramesDue(1.0 / picturesASecond);
    EXPECT_NEAR(frames, 600, 1) << picturesASecond;
  }
}

TEST(FramePacer, JitterDoesNotStutterAndAStallIsNotCaughtUpOn) {
  FramePacer pacer;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(pacer.FramesDue((i % 2 ? 0.4 : 1.6) / 60), 1);
  // An hour's stall yields only the cap, and the next ordinary picture gets a single frame, so the
  // remaining debt is dropped.
  EXPECT_EQ(pacer.FramesDue(3600), FramePacer::kMostFramesAPicture);
  EXPECT_EQ(pacer.FramesDue(1.0 / 60), 1);
}

}  // namespace
}  // namespace engine

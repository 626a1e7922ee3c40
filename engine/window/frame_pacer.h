#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace engine {

/// Turns the time that really passes into a number of fixed frames.
class FramePacer {
 public:
  /// A machine that falls further behind than this slows the game down instead of never catching up.
  static constexpr int kMostFramesAPicture = 10;

  /// How many frames to run now that so many more seconds have passed.
  int FramesDue(double seconds) {
    owed = std::min<double>(owed + seconds * kFramesPerSecond, kMostFramesAPicture);
    // A display's refreshes are measured with some jitter. Leaning towards one frame keeps that from showing as a
    // stutter.
    const int frames = std::abs(owed - 1) <= kSlack ? 1 : std::max(0, static_cast<int>(std::round(owed)));
    owed -= frames;
    return frames;
  }

 private:
  static constexpr double kSlack = 0.75;

  double owed = 0;  ///< In frames; below 0 when the game has run a little ahead.
};

}  // namespace engine

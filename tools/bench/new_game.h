#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/localization.h"
#include "platform/json/json.h"

namespace bench {

/// What to measure of a new player's first moments.
struct NewGameOptions {
  engine::Locale locale = engine::Locale::en;
  double seconds = 10;  ///< Of play after the start-up has let the player go.
  uint64_t seed = 1;
  int width = 540, height = 960;
};

/// One frame of the game scene, from the frame after it loaded.
struct FrameCost {
  double at = 0;                ///< The game time at the frame's end.
  double milliseconds = 0;      ///< Of the game thread's processor time.
  double wallMilliseconds = 0;  ///< On the clock on the wall, the disk's syncs included.
  /// What the frame stood waiting for the server in the driver's simulated time, which a device's frame never does:
  /// it is left out of the wall clock's figure.
  double serverWaitMilliseconds = 0;
  int64_t allocations = 0;
  bool inPlay = false;  ///< The start-up had let the player go before this frame.
  bool saved = false;   ///< The frame wrote the save.
};

/// A new player's first frames in the game scene: the start-up tapped through in the language asked, then the
/// seconds asked of play with the player standing still.
struct NewGameRun {
  double sceneLoadMs = 0;  ///< The frame that loaded the game scene, which the loading page covers.
  std::vector<FrameCost> frames;

  /// The dearest frame of all after the load.
  const FrameCost& Worst() const;
  int FramesOver(double milliseconds) const;
  platform::Json ToJson() const;
};

/// Plays it in a folder of its own, removed afterwards. Times are the game thread's processor time, so that other
/// programs on the machine do not count.
NewGameRun RunNewGame(const NewGameOptions& options);

}  // namespace bench

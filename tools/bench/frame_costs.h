#pragma once

#include <cstdint>

namespace engine {
class World;
}

namespace platform {
class SaveStore;
}

namespace bench {

/// Runs frames one by one and keeps what they cost: the game's own time on this thread, so that other programs on the
/// machine and waits on the disk do not count, and its heap allocations. A frame that wrote the save is kept apart.
class FrameCosts {
 public:
  static constexpr double kAimMicroseconds = 4000;  ///< A frame of play that costs more is counted.

  explicit FrameCosts(engine::World& world);

  /// Throws if a scene failed to load.
  void RunFrame();

  double AllocationsPerFrame() const;
  double MicrosecondsPerFrame() const;

  int64_t frames = 0, allocations = 0, saves = 0;
  int64_t framesOverAim = 0;  ///< Of play, not counting saves.
  double ownMicroseconds = 0;
  double wallMicroseconds = 0;            ///< The same frames by the clock on the wall.
  double worstPlay = 0, worstPlayAt = 0;  ///< Microseconds, and the game time at which the frame ended.
  double worstSave = 0;

 private:
  engine::World& world;
  platform::SaveStore& store;
};

/// The time that this thread has run.
double OwnMicroseconds();

/// The time that all threads of the process have run, the software renderer's among them.
double ProcessMicroseconds();

}  // namespace bench

/*
 * Runs the game loop: each turn delivers window events, turns the elapsed wall time into fixed
 * frames, runs them, and then shows one picture or naps. Events come first, so a pause or quit
 * they bring takes effect in the same turn.
 */
#include "engine/window/real_time.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/data/scenes.h"
#include "engine/scene/world.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using Wall = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kNapWhilePaused(50), kNapWhileAhead(2);

}  // namespace

void RunInWindow(World& world, Window& window) {
  const Scenes& scenes = world.Service<Scenes>();
  FramePacer pacer;
  Wall::time_point before = Wall::now();
  while (!world.HasQuit()) {
    window.DeliverEvents(world);
    const Wall::time_point now = Wall::now();
    // `before` moves forward even while paused, so time spent paused never reaches the pacer as
    // owed frames.
    const std::chrono::duration<double> passed = now - std::exchange(before, now);
    const int frames = world.IsPaused() ? 0 : pacer.FramesDue(passed.count());
    for (int i = 0; i < frames && !world.HasQuit(); ++i) {
      world.RunFrame();
      if (scenes.Failure()) throw std::runtime_error(*scenes.Failure());
    }
    // Several frames may run for one picture. When none ran, the nap keeps the loop from spinning.
    if (frames > 0) {
      window.Show(world);
    } else {
      std::this_thread::sleep_for(world.IsPaused() ? kNapWhilePaused : kNapWhileAhead);
    }
  }
}

}  // namespace engine

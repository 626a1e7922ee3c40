/*
 * Advances listed components once per animation phase and drops those that are finished, gone or
 * no longer live. KeepAdvancing adds to the list.
 */
#include "engine/motion/playback.h"

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

/// The service that advances whatever is playing.
class Playbacks : public Tracked {
 public:
  explicit Playbacks(World& world) : clock(world.clock) { world.On(Phase::Animation).Add(this, &Playbacks::Advance); }

  std::vector<Ref<Playback>> playing;

 private:
  void Advance() {
    // Components added during the loop land beyond count, so they wait for the next frame and the
    // erase below leaves them in.
    const size_t count = playing.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      Playback* playback = playing[i].Get();
      if (!playback) continue;
      bool goesOn = playback->IsLive();
      const float seconds = playback->inRealTime ? kFrameSeconds : clock.Delta();
      if (goesOn) Guarded(playback, [&] { goesOn = playback->Advance(seconds); });
      playback->isAdvancing = goesOn;
      if (goesOn) playing[kept++] = playing[i];
    }
    playing.erase(playing.begin() + kept, playing.begin() + count);
  }

  const Clock& clock;
};

void Playback::KeepAdvancing() {
  // The flag prevents a second listing. Within a component's own Advance this changes nothing, and
  // the return value decides.
  if (!std::exchange(isAdvancing, true)) Service<Playbacks>().playing.emplace_back(this);
}

}  // namespace engine

#pragma once

#include "framework/vocabulary.h"

namespace engine {
class AudioSource;
}

namespace pelmora {

/// The sound of one thing in the world, which code or a clip's event plays. It obeys the player's effects switch.
class SoundEffect : public Component {
 public:
  void Play();
  void Stop();

 private:
  Routine StopWhenSwitchedOff();

  Ref<engine::AudioSource> source;

  BIND_FIELDS(source)
  BIND_METHODS(Play, Stop)
};

}  // namespace pelmora

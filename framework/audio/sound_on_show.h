#pragma once

#include "framework/audio/sound_group.h"

namespace pelmora {

/// Plays an effect whenever its object appears: the pop of a dialog.
class SoundOnShow : public Component {
 private:
  void OnEnable() override { Start(PlayIfStillShown()); }

  Routine PlayIfStillShown();

  Asset<SoundGroup> sound;

  BIND_FIELDS(sound)
};

}  // namespace pelmora

#pragma once

#include "framework/audio/audio_group_type.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// Gives the button on its object a click sound.
class SoundButton : public Component {
 private:
  void OnWake() override;
  void PlayClick();

  AudioGroupType audioType = AudioGroupType::Button;

  BIND_FIELDS(audioType)
};

}  // namespace pelmora

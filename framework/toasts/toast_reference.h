#pragma once

#include "engine/motion/clip_player.h"
#include "engine/ui/label.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// The view of one toast. It is busy while its animation plays, and switched off in between.
class ToastReference : public Component {
 public:
  /// Plays the animation from its start, below the toasts that are showing.
  void Play();

  Ref<engine::Label> text;
  Ref<engine::ClipPlayer> animation;

 private:
  void OnWake() override;

  BIND_FIELDS(text, animation)
};

}  // namespace pelmora

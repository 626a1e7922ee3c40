#pragma once

#include "engine/motion/animator.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// Swings a door through its animator's whole-number parameters "Open" and "Close". A side below 0 is the reverse one.
class DoorAnimationHandler : public Component {
 public:
  void Open(float side) { Swing("Open", "Close", side); }
  void Close(float side) { Swing("Close", "Open", side); }

 private:
  void Swing(std::string_view wanted, std::string_view opposite, float side) {
    _animator->SetInteger(wanted, side >= 0 ? 1 : -1);
    _animator->SetInteger(opposite, 0);
  }

  Ref<engine::Animator> _animator;

  BIND_FIELDS(_animator)
};

}  // namespace pelmora

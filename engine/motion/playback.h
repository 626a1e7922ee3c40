#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The base of components that play something in the frame's animation phase.
class Playback : public Component {
 protected:
  /// Asks for Advance each frame, until that returns false or the component stops being live.
  void KeepAdvancing();

  bool inRealTime = false;  ///< Goes on while game time stands still.

 private:
  friend class Playbacks;

  virtual bool Advance(float seconds) = 0;

  bool isAdvancing = false;

  BIND_FIELDS(inRealTime)
};

}  // namespace engine

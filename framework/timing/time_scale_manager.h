#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// Stops and restarts game time. The scale outlasts the scene; wall-clock counters and server calls go on regardless.
class TimeScaleManager : public Component {
 public:
  void FalseTimeScale() { SetScale(0); }
  void TrueTimeScale() { SetScale(1); }

  Event<> OnChangeTimeScale;

 private:
  void SetScale(float scale) {
    Time().SetScale(scale);
    OnChangeTimeScale.Raise();
  }

  BIND_METHODS(FalseTimeScale, TrueTimeScale)
};

}  // namespace pelmora

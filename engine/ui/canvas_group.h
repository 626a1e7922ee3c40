#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades, locks or clips its object and all below it as one.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;  ///< If not, the controls swallow taps.
  bool blocksTaps = true;    ///< If not, taps pass through; so they do when it has faded out altogether.
  bool clips = false;        ///< Nothing shows outside its rectangle.

  Tween FadeTo(float newAlpha, float seconds) { return tween::Field(*this, alpha, newAlpha, seconds); }

  void Govern(Inherited& inherited) const override {
    inherited.alpha *= Clamp01(alpha);
    inherited.interactable &= interactable;
    inherited.blocksTaps &= blocksTaps && alpha > 0;
    if (clips) inherited.clip = inherited.clip.Within(Area().LocalBox().Transformed(inherited.toCanvas));
  }

 private:
  BIND_FIELDS(alpha, interactable, blocksTaps, clips)
};

}  // namespace engine

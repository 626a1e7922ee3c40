#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Springs its object's picture to full size: a dialog as it opens, a counter as it changes. It runs in real time, and
/// moves nothing that the game or a tap could notice.
class Pop : public Widget {
 public:
  float from = 0.75f;  ///< The scale at which it starts.
  float seconds = 0.28f;
  bool fades = false;     ///< It fades in as well.
  bool whenShown = true;  ///< It plays each time it is switched on.

  void Play();
  void Animate(Inherited& inherited) const override;

 private:
  void OnEnable() override;

  std::optional<double> startedAt;

  BIND_FIELDS(from, seconds, fades, whenShown)
  BIND_METHODS(Play)
};

}  // namespace engine

#pragma once

#include "framework/vocabulary.h"

namespace engine {
class LineRenderer;
}

namespace pelmora {

/// A line of running arrows on the ground, which grows from its origin to its destination.
class ArrowLine : public Component {
 public:
  void Active();
  void DisActive();

  Ref<Object> originTransform, destinationTransform;

 private:
  void OnFrame() override;

  Ref<engine::LineRenderer> lineRenderer;
  float offsetVel = 0;              ///< Repeats of the texture a second.
  float destinationSmoothLerp = 5;  ///< The share of the remaining way that the far end covers in a second.
  bool active = false;

  BIND_FIELDS(lineRenderer, offsetVel, destinationSmoothLerp)
};

}  // namespace pelmora

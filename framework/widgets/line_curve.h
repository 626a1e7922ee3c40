#pragma once

#include "framework/vocabulary.h"

namespace engine {
class LineRenderer;
}

namespace pelmora {

/// Bends a line into an arch between two objects.
class LineRenderedr_DrawCurve : public Component {
 public:
  void DrawQuadraticBezierCurve();

 private:
  Ref<Object> pointA;
  Ref<Object> pointB;
  int segmentCount = 20;
  float curveAmount = 1;  ///< How far the control point lies above the middle; the arch rises half as far.
  Ref<engine::LineRenderer> lineRenderer;

  BIND_FIELDS(pointA, pointB, segmentCount, curveAmount, lineRenderer)
  BIND_METHODS(DrawQuadraticBezierCurve)
};

}  // namespace pelmora

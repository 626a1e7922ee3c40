/*
 * Samples a quadratic Bezier curve into the line's points by interpolating twice between the ends
 * and a raised control point.
 */
#include "framework/widgets/line_curve.h"

#include "engine/render/line_renderer.h"

namespace pelmora {

void LineRenderedr_DrawCurve::DrawQuadraticBezierCurve() {
  const Vec3 a = pointA->Position(), b = pointB->Position();
  const Vec3 control = (a + b) / 2.0f + kUp * curveAmount;
  lineRenderer->points.clear();
  // Both ends are included, so 20 segments give 21 points.
  for (int i = 0; i <= segmentCount; ++i) {
    const float t = Share(i, segmentCount);
    lineRenderer->points.push_back(Lerp(Lerp(a, control, t), Lerp(control, b, t), t));
  }
}

}  // namespace pelmora

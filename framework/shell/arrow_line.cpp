/*
 * Keeps a line's near end on its origin and eases its far end toward the destination each frame,
 * scrolling the texture meanwhile.
 */
#include "framework/shell/arrow_line.h"

#include "engine/render/line_renderer.h"

namespace pelmora {
namespace {

constexpr float kHeight = 0.1f;

Vec3 OverGround(Vec3 point) { return {point.x, kHeight, point.z}; }

}  // namespace

void ArrowLine::Active() {
  active = true;
  Self().SetActive(true);
  // Both points start at the origin, so each showing grows out from there.
  lineRenderer->points.assign(2, OverGround(originTransform->Position()));
}

void ArrowLine::DisActive() {
  active = false;
  Self().SetActive(false);
}

void ArrowLine::OnFrame() {
  if (!active || !originTransform || !destinationTransform) return;
  // At 5 and a 0.02 s frame this is 0.1; the clamp stops a long frame overshooting.
  const float share = Clamp01(destinationSmoothLerp * Time().Delta());
  std::vector<Vec3>& points = lineRenderer->points;
  points.front() = OverGround(originTransform->Position());
  points.back() = OverGround(Lerp(points.back(), destinationTransform->Position(), share));
  lineRenderer->textureOffset.x += offsetVel * Time().Delta();
}

}  // namespace pelmora

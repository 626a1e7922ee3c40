/*
 * Runs two modes on the map camera: glides and zooms set from code, and dragging by the pointer.
 * The public calls set a zoom tween and a glide target; OnFrame steps the glide, and OnLateFrame
 * then applies the zoomed size. Dragging and the clamp to the rectangle wait until activeTask and
 * activeMove are both clear.
 */
#include "framework/shell/camera_map_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"

namespace pelmora {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void CameraMapManager::ZoomIn(Vec3 target) {
  activeTask = true;
  ZoomTo(zoomInSize);
  GlideTo(target);
}

void CameraMapManager::ZoomOut() {
  ZoomTo(zoomOutSize).OnComplete({this, [this] { activeTask = false; }});
}

void CameraMapManager::ShowTarget(Vec3 target) {
  activeTask = true;
  ZoomOut();
  GlideTo(target);
}

Vec3 CameraMapManager::GetWordPosition() const {
  return currentCamera->ScreenToWorld(Service<engine::Input>().Pointer());
}

engine::Tween CameraMapManager::ZoomTo(float size) {
  zoomTween.Kill();
  zoomTween = engine::tween::Field(*this, viewSize, size, kZoomSeconds);
  return zoomTween;
}

void CameraMapManager::GlideTo(Vec3 target) {
  targetPosition = target;
  activeMove = true;
}

void CameraMapManager::OnBound() { viewSize = zoomOutSize; }

void CameraMapManager::OnFrame() {
  if (!activeMove) return;
  const Vec3 position = Self().Position();
  // Each step covers only a share of the rest, so the glide needs this cut-off to end: at speed
  // 0.15, 10 units shrink to 8.5, then 7.225, and pass below 0.01 after 43 steps.
  if (glm::distance(position, targetPosition) < kArrivalDistance) {
    activeMove = false;
  } else {
    Self().SetPosition(Lerp(position, targetPosition, Clamp01(speed)));
  }
}

void CameraMapManager::OnLateFrame() {
  currentCamera->size = viewSize * Service<engine::Screen>().TallerThanDesign();
  if (activeTask || activeMove) {
    startDrag = false;
    return;
  }

  const auto& input = Service<engine::Input>();
  if (input.WasPointerReleased() || !input.IsPointerDown()) startDrag = false;

  Vec3 position = Self().Position();
  if (input.IsPointerDown()) {
    const Vec3 touched = GetWordPosition();
    if (!std::exchange(startDrag, true)) startTouchPosition = touched;
    // Keeps the grabbed point under the pointer: grabbed at x 3 with the pointer now over x 5, the
    // camera moves by -2.
    position += engine::Flat(startTouchPosition - touched);
  }
  const Vec3 inside = glm::clamp(position, area1->Position(), area2->Position());
  Self().SetPosition({inside.x, position.y, inside.z});
}

}  // namespace pelmora

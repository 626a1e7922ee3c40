#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Camera;
}

namespace pelmora {

/// The camera of the world map: the player drags it about within a rectangle, and the map zooms and glides it. Its
/// sizes are those of a screen of the design's shape: a taller screen sees as wide, and more above and below.
class CameraMapManager : public Component {
 public:
  /// A close view of a point. It cannot be dragged until a ZoomOut or ShowTarget has completed.
  void ZoomIn(Vec3 target);
  void ZoomOut();

  /// The overview, gliding to a point.
  void ShowTarget(Vec3 target);

  /// The world point under the pointer.
  Vec3 GetWordPosition() const;

 private:
  void OnBound() override;
  void OnFrame() override;
  void OnLateFrame() override;

  engine::Tween ZoomTo(float size);
  void GlideTo(Vec3 target);

  Ref<engine::Camera> currentCamera;
  Ref<Object> area1, area2;  ///< The corners of the rectangle with the smallest and the largest x and z.
  float zoomOutSize = 10, zoomInSize = 5;
  float speed = 0.15f;  ///< The share of the remaining way that a glide covers in a frame.

  Vec3 startTouchPosition = kZero;
  bool activeTask = false;  ///< A zoom is under way or a close view is open.
  bool activeMove = false;
  Vec3 targetPosition = kZero;
  float viewSize = 0;  ///< The orthographic size on a screen of the design's shape, which the zooms tween.
  engine::Tween zoomTween;
  bool startDrag = false;

  BIND_FIELDS(currentCamera, area1, area2, zoomOutSize, zoomInSize, speed)
};

}  // namespace pelmora

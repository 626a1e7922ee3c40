#pragma once

#include "engine/ui/rect.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// Has the canvas on its object seen through the game scene's interface camera.
class DialogController : public Component {
 private:
  void OnFirstRun() override;
};

/// Turns its object's forward to the main camera, once.
class AdjustAngleToCamera : public Component {
 private:
  void OnFirstRun() override;
};

/// Sizes the joystick for the screen.
class JoystickSizeController : public Component {
 private:
  void OnWake() override;
  void Resize();

  Ref<engine::Rect> parent, background, handle;  ///< The area that can be touched, the ring and the knob.

  BIND_FIELDS(parent, background, handle)
};

/// A rectangle, given a `fit`, that measures its content again shortly after it is shown or filled.
class NewContentSizeFitter : public engine::Rect {
 public:
  void Refresh(float delay);

 private:
  void OnEnable() override;

  BIND_BASE(Rect)
  BIND_FIELDS()
};

}  // namespace pelmora

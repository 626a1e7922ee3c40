#pragma once

#include "engine/core/event.h"
#include "engine/data/actions.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that answers the pointer. An object has at most one.
class Control : public Widget, public PointerListener {
 public:
  /// However small it looks, it can be touched over this many design pixels.
  static constexpr float kLeastTarget = 44;

  /// If not, it is greyed and swallows taps.
  bool interactable = true;

  void SetInteractable(bool on) { interactable = on; }

  /// What the data has bound to it, for tools.
  virtual const Actions* BoundActions() const { return nullptr; }

  bool Catches(Vec2 point) const override;
  void Animate(Inherited& inherited) const override { inherited.isGreyed |= !interactable; }

 private:
  BIND_FIELDS(interactable)
  BIND_METHODS(SetInteractable)
};

/// A control that squashes under the finger and springs back.
class Pressable : public Control {
 public:
  float squash = 0.08f;  ///< The share of its size that it gives up.

  void Animate(Inherited& inherited) const override;

 protected:
  void OnPointerDown(Vec2) override { SetPressed(true); }
  void OnPointerUp() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool isPressed = false;
  double changedAt = -1;

  BIND_BASE(Control)
  BIND_FIELDS(squash)
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/data/actions.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// A box in the world that can be touched wherever no widget is in the way. It stands on its object's position.
class PointerCollider : public Component, public PointerListener {
 public:
  Vec3 size = kOne;
  Vec3 offset = kZero;
  Actions click;

  Event<> OnDown, OnUp, OnDrag, OnEnter, OnExit, OnClick;

  /// The middle of the box on the screen; none when no camera sees its layer.
  std::optional<Vec2> CenterPixel() const;

  /// If it lies under the pixel: minus its camera's depth, and its distance. The lowest pair is touched.
  std::optional<Vec2> RankAt(Vec2 pixel) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerEnter() override { OnEnter.Raise(); }
  void OnPointerExit() override { OnExit.Raise(); }
  void OnPointerDown(Vec2) override { OnDown.Raise(); }
  void OnPointerDrag(Vec2) override { OnDrag.Raise(); }
  void OnPointerUp() override { OnUp.Raise(); }
  void OnTap() override;

  Vec3 Middle() const { return offset + kUp * (size.y / 2); }

  BIND_FIELDS(size, offset, click)
};

}  // namespace engine

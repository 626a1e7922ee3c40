#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

/// A window on a larger child, its `content`, which is anchored to its top or, mirrored, to its left. It clips, glides
/// on after a drag and springs back from past its ends. With `snap` it comes to rest with the item of the content
/// nearest its middle at its middle, as a row of cards to choose from does.
class ScrollView : public Control {
 public:
  Ref<Rect> content;
  bool horizontal = false;
  bool snap = false;
  Color barColor = Color::FromHex(0x2B3A55).WithAlpha(0.25f);
  Actions scrolled;  ///< With the new Position.
  Event<float> OnScrolled;

  /// How far the content has moved from its start, and how far it can, in design pixels.
  float Offset() const;
  float Range() const;
  void SetOffset(float offset);

  /// 0..1 from the left, or from the bottom: 1 is the top of a list.
  float Position() const;
  void SetPosition(float position);
  void ScrollToStart() { SetOffset(0); }

  /// Scrolls at once, and no farther than it takes to show all of something inside.
  void Reveal(const Rect& item);

  /// Glides about this much farther.
  void Fling(float distance);
  bool IsMoving() const { return isHeld || isGliding; }

  bool TakesDrag(Vec2 way) const override;
  void Govern(Inherited& inherited) const override;
  void PaintOver(Painter& painter) override;
  void OnArranged() override;

 private:
  void OnDisable() override;
  void OnPointerDown(Vec2 pixel) override;
  void OnPointerDrag(Vec2 pixel) override;
  void OnPointerUp() override { isHeld = false; }

  int Axis() const { return horizontal ? 0 : 1; }

  /// The part of a move in its own space that adds to the offset.
  float Along(Vec2 move) const;
  float Overshoot(float offset) const;
  void Place(float offset);
  void MoveTo(float offset);
  void StartGliding();
  Routine Glide();

  /// The offset, within range, at which the item nearest to where `offset` would put the middle stands in the middle.
  float SnapStop(float offset) const;

  float speed = 0;    ///< Design pixels a second.
  float grabbed = 0;  ///< The offset less the finger's place.
  bool isHeld = false;
  bool isGliding = false;
  std::optional<float> stop;  ///< Where a snapping glide comes to rest.

  BIND_BASE(Control)
  BIND_FIELDS(content, horizontal, snap, barColor, scrolled)
  BIND_METHODS(ScrollToStart, SetPosition)
};

}  // namespace engine

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/box.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class Widget;

/// Where a rectangle holds on to its parent: at a point, along a line, or all over.
// clang-format off
enum class Anchor {
  TopLeft,    Top,    TopRight,    TopEdge,
  Left,       Center, Right,       Across,
  BottomLeft, Bottom, BottomRight, BottomEdge,
  LeftEdge,   Down,   RightEdge,   Fill
};
// clang-format on

/// The sides of a rectangle that take their length from its text or its row, column or grid.
enum class Fit { None, Width, Height, Both };

/// The rectangle of a widget, in design pixels with y up. Its object's origin is its pivot, and the object's `at` is
/// the pivot's distance from the anchor. The object may be moved, turned and scaled like any other.
class Rect : public Component {
 public:
  float grow = 0;       ///< In a row or column: its share of the room that is left. A stretched side counts as 1.
  bool free = false;    ///< Keeps to its anchors inside a row, column or grid.
  bool mirror = false;  ///< Changes sides when the locale runs right to left.

  Vec2 Size() const { return actualSize; }

  /// Around the pivot.
  Box LocalBox() const { return {-Pivot() * actualSize, (1.0f - Pivot()) * actualSize}; }

  /// The upright box around it on the screen.
  Box PixelBox() const { return LocalBox().Transformed(LocalToPixels()); }
  Mat4 LocalToPixels() const;
  Vec2 PixelToLocal(Vec2 pixel) const;

  /// As it would be from left to right.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// Puts it over a point of the screen, moved by `offset` in its parent's units, and keeps it wholly inside its
  /// parent: a button that follows something in the world stays whole when that thing nears an edge. To keep it clear
  /// of the panels over the game as well, pin it through `Canvases::PinOver`.
  void PinOver(Vec2 pixel, Vec2 offset = {0, 0});
  /// Moves it by so many pixels of the screen, and keeps it wholly inside its parent.
  void MoveOnScreen(Vec2 pixels);

  /// Whether it is part of this game at all. One that is not, as a button of another edition's feature, is hidden
  /// for good and takes no place in a row, column or grid, which deals out its lines as though it were not there;
  /// one that is only hidden keeps its place among their lines.
  bool IsAbsent() const { return absent; }
  void SetAbsent(bool isAbsent);

  /// What it adds to the span between its anchors: its size, unless it is stretched.
  Vec2 SizeDelta() const { return size; }
  void SetSizeDelta(Vec2 delta);

  /// Shares of the parent's width and height.
  void SetAnchors(Vec2 lowest, Vec2 highest);
  Vec2 Pivot() const;
  void SetPivot(Vec2 newPivot);
  void SetFit(Fit newFit);
  bool IsMirrored() const { return isMirrored; }

  Tween ResizeTo(Vec2 sizeDelta, float seconds);
  Tween SlideTo(Vec2 anchoredPosition, float seconds);

  /// Has its canvas laid out again at the end of the frame. Every change of a size, a text or the tree does so itself.
  void MarkLayoutDirty();

  // ---- For widgets and layouts

  /// The object's rectangle. One that has none is given one that fills its parent.
  static Rect& Of(Object& object);

  std::span<Widget* const> Widgets() const { return widgets; }
  virtual const Canvas* AsCanvas() const { return nullptr; }

  bool Fits(int axis) const { return (static_cast<int>(fit) >> axis & 1) != 0; }
  bool Stretches(int axis) const { return Anchors().Size()[axis] > 0 && !Fits(axis); }

  /// The length that it asks for when there is `room` for its anchors to span.
  float WantedWidth(float room) const;
  float WantedHeight(float room, float width) const;

  /// Takes a place, given in its parent's space, and arranges all below it.
  void Occupy(const Box& place);

 protected:
  void OnBound() override;
  void OnWake() override;
  void OnEnable() override;
  void ArrangeChildren();

  Vec2 actualSize{0, 0};

 private:
  friend class Widget;

  Box Anchors() const;
  Rect* ParentRect() const;
  /// Puts its pivot at a point of its parent, as near as keeps it wholly inside.
  void PlaceInParent(Vec2 place);
  Widget* Arranger() const;
  Box RoomIn(const Rect& parent) const;
  Box AnchoredPlace(const Rect& parent, bool measures) const;
  void TakePlace(const Box& place);
  void FollowLocale();
  void PlaceRoughly();
  void Rearrange();
  void ArrangeBelow(Object& object, bool hasArranger);

  Anchor anchor = Anchor::Center;
  std::optional<Vec4> anchors;  ///< Lowest x and y, highest x and y; in place of `anchor`.
  std::optional<Vec2> pivot;    ///< Where it is anchored, unless given.
  Vec2 size{0, 0};
  Vec4 margin{0, 0, 0, 0};  ///< Left, top, right, bottom: taken off the parent before anchoring.
  Fit fit = Fit::None;
  Vec2 least{0, 0};  ///< The limits of a side that fits.
  Vec2 most{1e6f, 1e6f};
  bool safe = false;  ///< Keeps out from under a notch. For a child of something that fills the screen.

  std::vector<Widget*> widgets;
  Vec2 home{0, 0};  ///< Where the pivot lies in the parent at an anchored position of zero.
  Ref<Object> placedIn;
  bool isMirrored = false;
  bool absent = false;

  BIND_FIELDS(anchor, anchors, pivot, size, margin, fit, least, most, safe, grow, free, mirror)
};

}  // namespace engine

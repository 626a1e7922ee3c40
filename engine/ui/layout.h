#pragma once

#include <span>

#include "engine/ui/widget.h"

namespace engine {

/// Places the shown children of its object, but for those that are `free` or absent (`Rect::IsAbsent`). A child's
/// `at` moves it from its place.
class Layout : public Widget {
 public:
  /// From the left (or, mirrored, the right) and from the top.
  enum class Align { Start, Center, End };

  Vec4 padding{0, 0, 0, 0};  ///< Start, top, end, bottom.
  float spacing = 0;
  Align align = Align::Center;  ///< Of the children along a row or column, or of each line of a grid.
  Align cross = Align::Center;  ///< Of each child across a row or column.
  bool mirror = true;           ///< Runs from the right when the locale does.

  bool Arranges() const override { return true; }

 protected:
  /// A child and the size that it is to have.
  struct Item {
    Rect* rect;
    Vec2 size;
    size_t place = 0;  ///< Among the children that the layout places, shown or not.
  };

  void OnEnable() override { Area().MarkLayoutDirty(); }
  void OnDisable() override { Area().MarkLayoutDirty(); }

  void Gather();
  Vec2 Padding() const { return {padding.x + padding.z, padding.y + padding.w}; }
  float Gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
  static float Share(Align alignment) { return static_cast<float>(alignment) / 2; }

  /// `corner` counts from the start and the top of the room inside the padding.
  void Put(const Item& item, Vec2 corner) const;

  std::vector<Item> items;

 private:
  BIND_FIELDS(padding, spacing, align, cross, mirror)
};

/// Children in one line, along an axis.
class LineLayout : public Layout {
 public:
  /// Above 0, a line holds at most this many children, and the next ones start another line beside it, on the side
  /// away from the pivot in every language: a column anchored at the right grows to the left. Wrapped children keep
  /// their own sizes. The lines are dealt out by the children's order, hidden ones too, so that a child keeps its line
  /// while others come and go: one that hides closes up its own line only, and a line with nothing shown takes no room.
  int perLine = 0;

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange() override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void Measure(int side, float room);
  float Extent(int side) const;

  size_t LineOf(const Item& item) const { return item.place / static_cast<size_t>(perLine); }
  bool Wraps() const { return perLine > 0 && !items.empty() && LineOf(items.front()) != LineOf(items.back()); }
  /// The children of each line, and the size of the lines together.
  std::vector<std::span<Item>> Lines();
  /// The length of a line along the axis, and its breadth across it.
  static Vec2 LineSize(std::span<const Item> line, int axis, float spacing);
  Vec2 WrappedExtent();
  void ArrangeWrapped(Vec2 room);

  const int axis;

  BIND_BASE(Layout)
  BIND_FIELDS(perLine)
};

/// Children side by side.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

/// Children from the top down.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1) { align = Align::Start; }
};

/// Children in cells of one size, line after line.
class Grid : public Layout {
 public:
  Vec2 cell{100, 100};
  int columns = 0;  ///< At 0, as many as there is room for.

  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange() override;

 private:
  size_t ColumnsIn(float width) const;

  BIND_BASE(Layout)
  BIND_FIELDS(cell, columns)
};

/// A rectangle's `fit` as a component, for code that switches it on and off.
class ContentSizeFitter : public Widget {
 public:
  Fit fit = Fit::Height;

  void SetDirty() { Area().MarkLayoutDirty(); }

 protected:
  void OnEnable() override { Area().SetFit(fit); }
  void OnDisable() override { Area().SetFit(Fit::None); }

 private:
  BIND_FIELDS(fit)
};

}  // namespace engine

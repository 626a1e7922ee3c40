#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Places the shown children of its object, but for those that are `free`. A child's `at` moves it from its place.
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
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Arrange() override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void Measure(int side, float room);
  float Extent(int side) const;

  const int axis;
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

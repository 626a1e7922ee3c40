#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"

namespace engine {

void Layout::Gather() {
  items.clear();
  for (Object* child : Self().Children()) {
    Rect* rect = child->IsActive() ? child->TryGet<Rect>() : nullptr;
    if (rect && !rect->free && !rect->AsCanvas()) items.push_back({rect, {0, 0}});
  }
}

void Layout::Put(const Item& item, Vec2 corner) const {
  const Box box = Area().LocalBox();
  const float fromStart = padding.x + corner.x;
  const bool fromRight = mirror && Service<Localization>().IsRightToLeft();
  const Vec2 lowest(fromRight ? box.max.x - fromStart - item.size.x : box.min.x + fromStart,
                    box.max.y - padding.y - corner.y - item.size.y);
  item.rect->Occupy({lowest, lowest + item.size});
}

float LineLayout::ContentWidth() {
  Gather();
  Measure(0, 0);
  return Extent(0) + Padding().x;
}

float LineLayout::ContentHeight(float width) {
  Gather();
  Measure(0, width - Padding().x);
  Measure(1, 0);
  return Extent(1) + Padding().y;
}

void LineLayout::Arrange() {
  const Vec2 room = Area().Size() - Padding();
  Gather();
  Measure(0, room.x);
  Measure(1, room.y);
  float along = (room[axis] - Extent(axis)) * Share(align);
  for (const Item& item : items) {
    Vec2 corner = (room - item.size) * Share(cross);
    corner[axis] = along;
    Put(item, corner);
    along += item.size[axis] + spacing;
  }
}

// Widths come first, as the height of a wrapped text depends on its width.
void LineLayout::Measure(int side, float room) {
  const float span = side == axis ? 0 : room;
  for (auto& [rect, size] : items) size[side] = side == 0 ? rect->WantedWidth(span) : rect->WantedHeight(span, size.x);
  if (side != axis) return;

  const auto appetite = [&](const Rect& rect) {
    return rect.grow > 0 ? rect.grow : rect.Stretches(axis) ? 1.0f : 0.0f;
  };
  const float spare = std::max(room - Extent(axis), 0.0f);
  float total = 0;
  for (const Item& item : items) total += appetite(*item.rect);
  for (Item& item : items) item.size[axis] += total > 0 ? spare * appetite(*item.rect) / total : 0;
}

float LineLayout::Extent(int side) const {
  float extent = side == axis ? Gaps(items.size()) : 0;
  for (const Item& item : items) extent = side == axis ? extent + item.size[side] : std::max(extent, item.size[side]);
  return extent;
}

float Grid::ContentWidth() {
  Gather();
  const size_t count = columns > 0 ? columns : items.size();
  return cell.x * static_cast<float>(count) + Gaps(count) + Padding().x;
}

float Grid::ContentHeight(float width) {
  Gather();
  const size_t lines = (items.size() + ColumnsIn(width) - 1) / ColumnsIn(width);
  return cell.y * static_cast<float>(lines) + Gaps(lines) + Padding().y;
}

void Grid::Arrange() {
  Gather();
  const size_t perLine = ColumnsIn(Area().Size().x);
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t inLine = std::min(perLine, items.size() - i / perLine * perLine);
    const float spare = Area().Size().x - Padding().x - cell.x * static_cast<float>(inLine) - Gaps(inLine);
    Put({items[i].rect, cell}, Vec2(i % perLine, i / perLine) * (cell + spacing) + Vec2(spare * Share(align), 0));
  }
}

size_t Grid::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  return std::max(Saturate<int>((width - Padding().x + spacing + 0.01f) / std::max(cell.x + spacing, 1.0f)), 1);
}

}  // namespace engine

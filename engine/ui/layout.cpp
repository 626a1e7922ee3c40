/*
 * Measures and places the children of a row, a column or a grid. Each measuring or arranging call
 * gathers the children afresh into `items`, so no size is carried from one call to the next.
 * Arrange works out corners counted from the start and the top, and Put alone turns them into the
 * parent's space. A line that wraps takes a path of its own through Lines, where children keep
 * their wanted sizes; otherwise Measure also shares out the spare room.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"

namespace engine {

void Layout::Gather() {
  items.clear();
  size_t place = 0;
  for (Object* child : Self().Children()) {
    Rect* rect = child->TryGet<Rect>();
    if (!rect || rect->free || rect->IsAbsent() || rect->AsCanvas()) continue;
    if (child->IsActive()) items.push_back({rect, {0, 0}, place});
    // Hidden children count too: with `perLine` at 2 and the second of three hidden, the third
    // still has place 2 and stays in the second line.
    ++place;
  }
}

void Layout::Put(const Item& item, Vec2 corner) const {
  const Box box = Area().LocalBox();
  const float fromStart = padding.x + corner.x;
  const bool fromRight = mirror && Service<Localization>().IsRightToLeft();
  // In a box from 0 to 200, with a start padding of 10, a corner at 30 and a width of 50, the left
  // edge is at 40, or mirrored at 200 - 40 - 50 = 110.
  const Vec2 lowest(fromRight ? box.max.x - fromStart - item.size.x : box.min.x + fromStart,
                    box.max.y - padding.y - corner.y - item.size.y);
  item.rect->Occupy({lowest, lowest + item.size});
}

float LineLayout::ContentWidth() {
  Gather();
  if (Wraps()) return WrappedExtent().x + Padding().x;
  // No room means nothing to share out, so growing children count at their wanted widths alone.
  Measure(0, 0);
  return Extent(0) + Padding().x;
}

float LineLayout::ContentHeight(float width) {
  Gather();
  if (Wraps()) return WrappedExtent().y + Padding().y;
  Measure(0, width - Padding().x);
  Measure(1, 0);
  return Extent(1) + Padding().y;
}

void LineLayout::Arrange() {
  const Vec2 room = Area().Size() - Padding();
  // Wraps reads `items`, so the children must be gathered before it is asked.
  Gather();
  if (Wraps()) return ArrangeWrapped(room);
  Measure(0, room.x);
  Measure(1, room.y);
  // Negative when the children overflow: an extent of 140 in a room of 100 starts at -20 if
  // centred, and at 0 if aligned to the start.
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
  // Along the axis a child is asked for its length with no room, so that its anchors claim no
  // share of it; the spare room is dealt out below instead.
  const float span = side == axis ? 0 : room;
  for (Item& item : items) {
    item.size[side] = side == 0 ? item.rect->WantedWidth(span) : item.rect->WantedHeight(span, item.size.x);
  }
  if (side != axis) return;

  const auto appetite = [&](const Rect& rect) {
    return rect.grow > 0 ? rect.grow : rect.Stretches(axis) ? 1.0f : 0.0f;
  };
  // Held at 0, so children are never squeezed. With 100 to spare and appetites of 1 and 3, they
  // gain 25 and 75.
  const float spare = std::max(room - Extent(axis), 0.0f);
  float total = 0;
  for (const Item& item : items) total += appetite(*item.rect);
  for (Item& item : items) item.size[axis] += total > 0 ? spare * appetite(*item.rect) / total : 0;
}

// The spans look into `items` and hold only until the next Gather. Since `items` is in order of
// place, each line is one unbroken run, and a line with nothing shown yields no span and so no
// gap.
std::vector<std::span<LineLayout::Item>> LineLayout::Lines() {
  for (Item& item : items) {
    item.size.x = item.rect->WantedWidth(0);
    item.size.y = item.rect->WantedHeight(0, item.size.x);
  }
  std::vector<std::span<Item>> lines;
  for (auto first = items.begin(); first != items.end();) {
    const auto end = std::find_if(first, items.end(), [&](const Item& item) { return LineOf(item) != LineOf(*first); });
    lines.emplace_back(first, end);
    first = end;
  }
  return lines;
}

Vec2 LineLayout::LineSize(std::span<const Item> line, int axis, float spacing) {
  Vec2 size(0, 0);
  for (const Item& item : line) {
    size[axis] += item.size[axis];
    size[1 - axis] = std::max(size[1 - axis], item.size[1 - axis]);
  }
  // The line must not be empty, or the unsigned count would wrap round; Lines makes only spans
  // with at least one child.
  size[axis] += spacing * static_cast<float>(line.size() - 1);
  return size;
}

Vec2 LineLayout::WrappedExtent() {
  Vec2 extent(0, 0);
  const std::vector<std::span<Item>> lines = Lines();
  for (const std::span<Item>& line : lines) {
    const Vec2 size = LineSize(line, axis, spacing);
    extent[axis] = std::max(extent[axis], size[axis]);
    extent[1 - axis] += size[1 - axis];
  }
  extent[1 - axis] += Gaps(lines.size());
  return extent;
}

// Each line is aligned along the axis on its own; the lines follow one another from the pivot's side, and a corner
// that Put turns round for Persian is turned round first, so that they keep that order.
void LineLayout::ArrangeWrapped(Vec2 room) {
  const int across = 1 - axis;
  // Along x, Put counts from the left; along y, from the top. The pivot counts from the left and the bottom.
  const bool fromFar = across == 0 ? Area().Pivot().x > 0.5f : Area().Pivot().y < 0.5f;
  const bool turnedRound = across == 0 && mirror && Service<Localization>().IsRightToLeft();
  float offset = 0;
  for (const std::span<Item>& line : Lines()) {
    const Vec2 size = LineSize(line, axis, spacing);
    // In a room of 100, with breadths of 30 and 20 and a spacing of 10, the lines start at 70 and
    // 40 from the far side, or at 0 and 40 from the near one.
    const float start = fromFar ? room[across] - offset - size[across] : offset;
    float along = (room[axis] - size[axis]) * Share(align);
    for (const Item& item : line) {
      Vec2 corner;
      corner[axis] = along;
      corner[across] = start + (size[across] - item.size[across]) * Share(cross);
      // Put will turn it back: in a room of 100, a child 30 wide at 70 becomes 0, which Put then
      // counts from the right.
      if (turnedRound) corner.x = room.x - corner.x - item.size.x;
      Put(item, corner);
      along += item.size[axis] + spacing;
    }
    offset += size[across] + spacing;
  }
}

float LineLayout::Extent(int side) const {
  float extent = side == axis ? Gaps(items.size()) : 0;
  for (const Item& item : items) extent = side == axis ? extent + item.size[side] : std::max(extent, item.size[side]);
  return extent;
}

float Grid::ContentWidth() {
  Gather();
  // Without a set number of columns the grid asks for all its cells in one line; ContentHeight
  // then breaks them by the width it is given.
  const size_t count = columns > 0 ? columns : items.size();
  return cell.x * static_cast<float>(count) + Gaps(count) + Padding().x;
}

float Grid::ContentHeight(float width) {
  Gather();
  // Rounds up: 7 children in 3 columns make 3 lines, and none make 0.
  const size_t lines = (items.size() + ColumnsIn(width) - 1) / ColumnsIn(width);
  return cell.y * static_cast<float>(lines) + Gaps(lines) + Padding().y;
}

void Grid::Arrange() {
  Gather();
  const size_t perLine = ColumnsIn(Area().Size().x);
  for (size_t i = 0; i < items.size(); ++i) {
    // The last line may be shorter and is aligned by its own count: of 7 children by threes, the
    // one at index 6 has 7 - 6 = 1 in its line.
    const size_t inLine = std::min(perLine, items.size() - i / perLine * perLine);
    const float spare = Area().Size().x - Padding().x - cell.x * static_cast<float>(inLine) - Gaps(inLine);
    Put({items[i].rect, cell}, Vec2(i % perLine, i / perLine) * (cell + spacing) + Vec2(spare * Share(align), 0));
  }
}

size_t Grid::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // One spacing is added because n cells have n - 1 gaps: 320 wide, with cells of 100 and a
  // spacing of 10, gives 330 / 110 = 3. The 0.01 keeps an exact fit from losing a column to
  // rounding, and the least of 1 keeps the callers from dividing by zero.
  return std::max(Saturate<int>((width - Padding().x + spacing + 0.01f) / std::max(cell.x + spacing, 1.0f)), 1);
}

}  // namespace engine

/*
 * Inverts the flat part of a matrix for one point, and ties a widget to its object's rectangle on
 * first use.
 */
#include "engine/ui/widget.h"

#include <cmath>

namespace engine {

std::optional<Vec2> Unproject(const Mat4& toPixels, Vec2 pixel) {
  const Vec2 x = toPixels[0], y = toPixels[1], offset = pixel - Vec2(toPixels[3]);
  const float area = x.x * y.y - x.y * y.x;
  // The negated comparison also turns away an area that is NaN.
  if (!(std::abs(area) > 1e-10f)) return std::nullopt;
  return Vec2(offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x) / area;
}

Rect& Widget::Area() const {
  if (!rect) {
    rect = &Rect::Of(Self());
    rect->widgets.push_back(const_cast<Widget*>(this));
  }
  return *rect;
}

}  // namespace engine

/*
 * Turns a list of points into a ribbon of quads. Each point gets a left and a right corner in
 * world space, and a quad joins them to the corners kept from the point before, so neighbouring
 * quads share an edge and no gap opens at a bend. Fewer than two points add nothing.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/flat_pass.h"
#include "engine/render/view.h"

namespace engine {

void LineRenderer::AddQuads(FlatPass& pass, const View& view) const {
  const Material& finish = OrPlain(material);
  const gl::Texture& texture = finish.texture ? finish.texture->Texture(true) : pass.Disc();
  // Factors of zero pin all corners to the centre of the disc, however long the ribbon is.
  const Vec4 middleOfDisc{0, 0, 0.5f, 0.5f};
  const Vec4 mapping = finish.texture ? finish.Mapping(textureOffset) : middleOfDisc;
  const Pixel color = Pixel::From(tint * finish.color);
  const Vec3 facing = liesFlat ? kUp : view.rotation * -kForward;

  float distance = 0;
  FlatPass::Corner left{}, right{};
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 point = WorldPoint(i), side = Sideways(i, facing);
    if (i > 0) distance += glm::distance(WorldPoint(i - 1), point);
    const float u = distance * mapping.x + mapping.z;
    const FlatPass::Corner nextLeft{point + side, {u, mapping.w}, color};
    const FlatPass::Corner nextRight{point - side, {u, mapping.w + mapping.y}, color};
    if (i > 0) pass.Add(texture, {left, nextLeft, nextRight, right});
    left = nextLeft;
    right = nextRight;
  }
}

Vec3 LineRenderer::WorldPoint(size_t index) const { return isLocal ? Self().ToWorld(points[index]) : points[index]; }

/// From a point to the ribbon's left edge. A corner is mitred, though never to more than twice the width.
Vec3 LineRenderer::Sideways(size_t index, Vec3 facing) const {
  const Vec3 point = WorldPoint(index);
  const Vec3 before = index > 0 ? Normalized(glm::cross(point - WorldPoint(index - 1), facing)) : kZero;
  const Vec3 after = index + 1 < points.size() ? Normalized(glm::cross(WorldPoint(index + 1) - point, facing)) : kZero;
  const Vec3 side = Normalized(before + after);
  // At a right-angled bend both products are 0.71, so the corner lies 0.71 widths out and both
  // stretches keep their full width. At an end one neighbour is zero and the other product is 1,
  // which gives half a width.
  return side * (width / 2 / std::max({glm::dot(side, before), glm::dot(side, after), 0.5f}));
}

}  // namespace engine

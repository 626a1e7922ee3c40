/*
 * Paints a rectangle from back to front: the soft shadow, then either the picture or a plain box
 * with its lip, face, gloss and border. Both ways start from Filled, which turns the fill amount
 * into the part of a quad that shows, in shares of its box, and later steps narrow or reuse that
 * part.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr Color kShadowColor{0.1f, 0.13f, 0.22f, 0.3f};
constexpr Color kEdgeShade{0.76f, 0.74f, 0.76f, 1};
constexpr float kGlossInset = 4;

Box PartOf(const Box& box, const Box& shares) { return {box.At(shares.min), box.At(shares.max)}; }

/// Nine pieces, of which the corners keep their size.
void DrawSliced(Painter& painter, const Quad& whole, Vec2 pictureSize, float rim) {
  // The rim becomes a share of each size, at most half, so that opposite rims never overlap. A rim
  // of 10 in a box of 100 by 16 gives 0.1 and 0.5, and the middle row is then empty.
  const Vec2 inBox = glm::min(rim / whole.box.Size(), 0.5f), inPicture = glm::min(rim / pictureSize, 0.5f);
  const auto piece = [](Vec2 rimShare, int x, int y) {
    const Vec2 cuts[] = {{0, 0}, rimShare, 1.0f - rimShare, {1, 1}};
    return Box{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
  };
  for (int i = 0; i < 9; ++i) {
    const Box shares = piece(inBox, i % 3, i / 3);
    // The divisions by the size of the piece below rely on this.
    if (shares.IsEmpty()) continue;
    Quad quad{.box = PartOf(whole.box, shares), .color = whole.color, .texture = whole.texture};
    quad.texels = PartOf(whole.texels, piece(inPicture, i % 3, i / 3));
    // Turns the shown part of the whole into shares of this piece. With the left half shown, a
    // piece from 0.1 to 0.9 shows up to (0.5 - 0.1) / 0.8 = 0.5.
    quad.shown = {(whole.shown.min - shares.min) / shares.Size(), (whole.shown.max - shares.min) / shares.Size()};
    quad.shown = quad.shown.Within({{0, 0}, {1, 1}});
    painter.Draw(quad);
  }
}

}  // namespace

void Image::SetSprite(Asset<Sprite> newSprite) {
  sprite = newSprite;
  // ShownSprite prefers the made one, which would otherwise go on hiding the new asset.
  madeSprite = nullptr;
}

void Image::Paint(Painter& painter) {
  const Box box = Area().LocalBox();
  if (box.IsEmpty() || !painter.Shows(box.Grown(shadow))) return;
  if (shadow > 0) {
    painter.Draw({.box = box.Moved({0, -shadow / 3}),
                  .color = kShadowColor.WithAlpha(kShadowColor.a * color.a),
                  .radius = radius,
                  .blur = 2 * shadow});
  }
  if (const Sprite* shown = ShownSprite()) {
    PaintPicture(painter, *shown);
  } else {
    PaintBox(painter);
  }
}

Quad Image::Filled(Box box) const {
  Quad quad{.box = box, .color = color, .lowerColor = lower, .radius = radius};
  // At 0.3, Left shows 0 to 0.3 across and Right 0.7 to 1. Radial leaves the shown part whole and
  // sets the sweep instead.
  const float share = FillAmount();
  Fill side = fill;
  if (side == Fill::Start) side = Service<Localization>().IsRightToLeft() ? Fill::Right : Fill::Left;
  if (side == Fill::Left) quad.shown.max.x = share;
  if (side == Fill::Right) quad.shown.min.x = 1 - share;
  if (side == Fill::Bottom) quad.shown.max.y = share;
  if (side == Fill::Top) quad.shown.min.y = 1 - share;
  if (side == Fill::Radial) quad.sweep = share;
  return quad;
}

void Image::PaintBox(Painter& painter) const {
  Quad face = Filled(Area().LocalBox());
  // A bar with round ends keeps them as it fills.
  if (const Box part = PartOf(face.box, face.shown);
      2 * radius >= face.box.Size().y && part.Size().x >= face.box.Size().y) {
    // With radius 10 and a box of 100 by 20, a share of 0.3 is 30 wide and becomes a box of its
    // own with round ends. At 0.1 it would be narrower than it is high, so it stays a cut of the
    // full bar.
    face.box = part;
    face.shown = Quad().shown;
  }
  if (edge > 0) {
    // At height 40 and edge 4, the lip spans 0 to 36 and the face, drawn over it, 4 to 40.
    Quad lip = face;
    lip.box.max.y -= edge;
    lip.color = edgeColor.value_or(lower.value_or(color) * kEdgeShade);
    lip.lowerColor.reset();
    // Only what the face leaves bare, so that a large panel is not painted twice.
    lip.shown.max.y = std::min(lip.shown.max.y, (edge + radius + 1) / std::max(lip.box.Size().y, 1.0f));
    painter.Draw(lip);
    face.box.min.y += edge;
  }
  painter.Draw(face);
  if (gloss > 0 && face.shown == Quad().shown && face.sweep == 1) {
    Box shine = face.box.Grown(-kGlossInset);
    shine.min.y = face.box.Center().y;
    painter.Draw({.box = shine,
                  .color = kWhite.WithAlpha(gloss * color.a),
                  .lowerColor = kWhite.WithAlpha(gloss * color.a / 3),
                  .radius = std::max(radius - kGlossInset, 0.0f)});
  }
  PaintBorder(painter, face);
}

Box Image::PictureBox() const {
  const Box box = Area().LocalBox();
  const Sprite* shown = ShownSprite();
  if (!shown || stretch || slices > 0) return box;
  return box.Fitted(glm::max(shown->Size(), 1.0f), cover);
}

void Image::PaintPicture(Painter& painter, const Sprite& shown) const {
  const Box area = Area().LocalBox(), box = PictureBox();
  const Vec2 own = glm::max(shown.Size(), 1.0f);
  // The fill is measured over the picture's box, which can be larger or smaller than the
  // rectangle.
  Quad quad = Filled(box);
  // Only the part over the rectangle shows of a picture that covers it.
  quad.shown = quad.shown.Within({(area.min - box.min) / box.Size(), (area.max - box.min) / box.Size()});
  painter.Dress(quad, shown, slices > 0 ? own : box.Size());
  if (slices > 0) return DrawSliced(painter, quad, own, slices);
  painter.Draw(quad);
  PaintBorder(painter, Filled(box.Within(area)));
}

void Image::PaintBorder(Painter& painter, Quad quad) const {
  if (border <= 0) return;
  quad.ring = border;
  quad.color = borderColor;
  // The quad is a copy, so the gradient can be dropped here. It keeps its shown part and sweep,
  // and the border follows the fill.
  quad.lowerColor.reset();
  painter.Draw(quad);
}

}  // namespace engine

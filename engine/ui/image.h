#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/ui/widget.h"

namespace engine {

class Sprite;
struct Quad;

/// A rounded box or a picture that fills its rectangle. Lengths are design pixels.
class Image : public Widget {
 public:
  /// The side that a fill grows from. `Start` is the left, or the right in a right-to-left locale; `Radial` is
  /// clockwise from the top.
  enum class Fill { Left, Right, Bottom, Top, Start, Radial };

  Color color = kWhite;        ///< Tints a picture.
  std::optional<Color> lower;  ///< The colour at the bottom, for a gradient.
  float radius = 0;            ///< Of the corners; anything large makes a pill or a disc.
  float border = 0;
  Color borderColor = kWhite;
  float edge = 0;  ///< A darker lip along the bottom, inside the rectangle.
  std::optional<Color> edgeColor;
  float gloss = 0;       ///< The opacity of a highlight over the upper half.
  float shadow = 0;      ///< How far a soft shadow spreads.
  float slices = 0;      ///< The rim of a picture, in its own pixels, that is not stretched.
  bool stretch = false;  ///< A picture fills the rectangle rather than keeping its shape.
  bool cover = false;    ///< A picture that keeps its shape fills the rectangle all the same, cut where it runs over.
  Fill fill = Fill::Left;
  bool blocks = false;  ///< No tap reaches what lies under it: a panel, or the shade behind a modal dialog.

  /// A picture of the assets, or one made while playing. Without one it is a plain box.
  void SetSprite(Asset<Sprite> newSprite);
  void SetSprite(std::shared_ptr<const Sprite> newSprite) { madeSprite = std::move(newSprite); }
  const Sprite* ShownSprite() const { return madeSprite ? madeSprite.get() : sprite.Get(); }

  /// Where the picture is drawn, in the rectangle's own units: the rectangle itself unless the picture keeps its shape,
  /// and then within it, or over it where it covers.
  Box PictureBox() const;

  /// 0..1.
  float FillAmount() const { return Clamp01(amount); }
  void SetFillAmount(float newAmount) { amount = Clamp01(newAmount); }

  Tween FillTo(float newAmount, float seconds) { return tween::Field(*this, amount, Clamp01(newAmount), seconds); }
  Tween TintTo(Color newColor, float seconds) { return tween::Field(*this, color, newColor, seconds); }
  Tween FadeTo(float alpha, float seconds) { return tween::Field(*this, color.a, alpha, seconds); }

  void Paint(Painter& painter) override;
  bool Catches(Vec2 point) const override { return blocks && Area().LocalBox().Contains(point); }

 private:
  Quad Filled(Box box) const;
  void PaintBox(Painter& painter) const;
  void PaintPicture(Painter& painter, const Sprite& shown) const;
  void PaintBorder(Painter& painter, Quad quad) const;

  OptionalAsset<Sprite> sprite;
  std::shared_ptr<const Sprite> madeSprite;
  float amount = 1;

  BIND_FIELDS(sprite, color, lower, radius, border, borderColor, edge, edgeColor, gloss, shadow, slices, stretch, cover,
              fill, amount, blocks)
  BIND_METHODS(SetFillAmount)
};

}  // namespace engine

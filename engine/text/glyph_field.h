#pragma once

#include "engine/render/picture.h"
#include "engine/text/font.h"

namespace engine {

/// A glyph as a field of distances to its edge, from which it is drawn sharply at any size and with any outline.
struct GlyphField {
  static constexpr int kPixelsPerEm = 48;
  static constexpr int kReach = 10;  ///< In pixels, to either side of the edge.

  explicit GlyphField(Glyph glyph);

  Picture picture;    ///< Opacity is one half on the edge, and more inside. Empty for a space.
  Vec2 corner{0, 0};  ///< Its upper left from the pen, in ems.
};

}  // namespace engine

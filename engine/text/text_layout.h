#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

/// How a text is to be set. Lengths are in the units of the box.
struct TextStyle {
  float size = 22;
  float leastSize = 22;  ///< It shrinks this far to fit.
  FontWeight weight = FontWeight::SemiBold;
  float spacing = 0;         ///< Ems added after each letter that does not join the next.
  Vec2 alignment{0.5, 0.5};  ///< 0 is left and bottom, 1 right and top.
  bool wraps = false;
  bool prefersRightToLeft = false;  ///< Any Persian letter, not only the first, turns a paragraph right to left.
  bool forcesRightToLeft = false;
  bool persianDigits = false;  ///< In paragraphs that run right to left.

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text set in a box whose lower left corner is the origin.
struct TextLayout {
  struct Placed {
    Glyph glyph;
    uint32_t character;  ///< Its index in the text, counting characters.
    Vec2 pen;
  };

  std::vector<Placed> glyphs;  ///< Line by line, from left to right.
  float size = 0;              ///< After shrinking.
  int lines = 0;
  Vec2 extent{0, 0};
  Vec2 end{0, 0};          ///< Where a caret after the last character has its middle.
  bool isClipped = false;  ///< It does not fit at its least size, and ends in an ellipsis.
  bool hasMissingGlyphs = false;
};

/// A side of a box that sets no limit.
inline constexpr float kUnbounded = 1e6f;

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box);

}  // namespace engine

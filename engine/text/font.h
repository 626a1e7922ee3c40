#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The game's one typeface, which covers Latin and Persian, with a plain one behind it for what players may type.
// Files are opened at first use; a missing one throws.
namespace engine {

enum class FontWeight { Light, Regular, SemiBold, Bold };

/// One drawing of one font file.
struct Glyph {
  uint16_t face = 0;
  uint16_t index = 0;

  /// No font has the character; it is drawn as a box.
  bool IsMissing() const { return index == 0; }
  friend bool operator==(Glyph, Glyph) = default;
};

/// A glyph in a line. Lengths are in ems.
struct ShapedGlyph {
  Glyph glyph;
  uint32_t character;  ///< The index of the first character that it stands for.
  Vec2 offset;
  float advance;
};

/// Joins and orders one line. The glyphs come from left to right.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view text, FontWeight weight, bool rightToLeft);

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphCoverage {
  int width = 0, height = 0;
  int left = 0, top = 0;  ///< Of its corner from the pen, y up.
  std::vector<uint8_t> pixels;
};

GlyphCoverage RasteriseGlyph(Glyph glyph, int pixelsPerEm);

}  // namespace engine

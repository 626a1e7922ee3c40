/*
 * Breaks a text into lines, shrinks it until it fits a box and places its glyphs. MeasuredText
 * shapes each paragraph once and keeps running widths in ems, so Fit can try size after size
 * without shaping. LayOutText then drops the lines that are too many, shapes the rest anew and
 * moves the pen along them, turning ems into box units.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// In ems. The typeface's own line height leaves room for stacked vowel marks, which no text of a game has.
constexpr float kLineStep = 1.5f;
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineBelowMiddle = 0.32f;
constexpr float kEllipsisRoom = 1;
// Forgives rounding. Break, Fit and LayOutText must allow the same slack, or a line that one
// accepts is too wide for the next.
constexpr float kSlack = 0.01f;

constexpr float kShrinkStep = 0.95f;
constexpr size_t kMostCharacters = 20'000;
constexpr char32_t kEllipsis = 0x2026, kPersianZero = 0x6F0;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLeftToRightLetter(char32_t c) { return ((c | 32) >= 'a' && (c | 32) <= 'z') || (c >= 0xF8 && c < 0x590); }
bool IsRightToLeftLetter(char32_t c) {
  const bool isDigit = (c >= 0x660 && c <= 0x66C) || (c >= kPersianZero && c <= kPersianZero + 9);
  return (c >= 0x590 && c < 0x900 && !isDigit) || (c >= 0xFB1D && c < 0xFDFF) || (c >= 0xFE70 && c < 0xFEFF);
}

/// A stretch of the text that is set on one line.
struct Line {
  size_t begin, end;
  bool rightToLeft;
};

/// A text that knows the width of each character, so that it can be broken at many sizes without being shaped again.
class MeasuredText {
 public:
  MeasuredText(std::string_view utf8, const TextStyle& style) : style(style), text(DecodeUtf8(utf8)) {
    text.resize(std::min(text.size(), kMostCharacters));
    std::ranges::replace_if(
        text, [](char32_t c) { return (c < ' ' && c != '\n') || (c >= 0x7F && c < 0xA0); }, ' ');
    before.resize(text.size() + 1);
    // `<=` gives an empty text one empty paragraph, so there is always a line to lay out.
    for (size_t begin = 0, end; begin <= text.size(); begin = end + 1) {
      end = std::min(text.find('\n', begin), text.size());
      AddParagraph(begin, end);
    }
    // Turns widths into sums from the start: advances 0.5, 0.6 and 0.4 give 0, 0.5, 1.1, 1.5.
    for (size_t i = 1; i < before.size(); ++i) before[i] += before[i - 1];
  }

  float Width(const Line& line) const { return before[line.end] - before[line.begin]; }

  /// Breaks at spaces. A word that is wider than the room is split only if `splitsWords`.
  std::vector<Line> Break(float room, bool splitsWords) const {
    std::vector<Line> lines;
    for (Line rest : paragraphs) {
      while (style.wraps && Width(rest) > room + kSlack) {
        // One character at least, so that each pass moves on even where nothing fits.
        const size_t fitting = std::max(Cut(rest, room).end, rest.begin + 1);
        // The search includes the character at `fitting`, since a space there need not fit.
        size_t end = text.rfind(' ', fitting);
        if (end == text.npos || end <= rest.begin) end = splitsWords ? fitting : text.find(' ', fitting);
        if (end >= rest.end) break;
        lines.push_back({rest.begin, end, rest.rightToLeft});
        rest.begin = std::min(text.find_first_not_of(' ', end), rest.end);
      }
      lines.push_back(rest);
    }
    return lines;
  }

  /// As much of the line as fits.
  Line Cut(Line line, float room) const {
    const auto first = before.begin() + line.begin;
    // Finds the last sum within the room by halving, which needs `before` never to fall. With no
    // room for the first character the line comes out empty.
    line.end = std::upper_bound(first + 1, before.begin() + line.end + 1, *first + room + kSlack) - before.begin() - 1;
    return line;
  }

  std::vector<ShapedGlyph> Shape(const Line& line, bool withEllipsis = false) const {
    std::u32string characters = text.substr(line.begin, line.end - line.begin);
    if (withEllipsis) characters += kEllipsis;
    std::vector<ShapedGlyph> glyphs = ShapeLine(characters, style.weight, line.rightToLeft);
    for (ShapedGlyph& glyph : glyphs) {
      if (!IsRightToLeftLetter(characters[glyph.character])) glyph.advance += style.spacing;
      // From an index in the line to one in the whole text; an ellipsis gets the index just past
      // the line.
      glyph.character += line.begin;
    }
    return glyphs;
  }

 private:
  void AddParagraph(size_t begin, size_t end) {
    const std::span<char32_t> characters(text.data() + begin, end - begin);
    const auto persian = std::ranges::find_if(characters, IsRightToLeftLetter);
    const auto rival =
        style.prefersRightToLeft ? characters.end() : std::ranges::find_if(characters, IsLeftToRightLetter);
    // The first letter found decides, whatever digits or signs precede it. With no letter of
    // either kind both searches reach the end, and the paragraph runs left to right unless forced.
    const Line paragraph{begin, end, style.forcesRightToLeft || persian < rival};
    for (char32_t& c : characters) {
      if (paragraph.rightToLeft && style.persianDigits && IsDigit(c)) c += kPersianZero - '0';
    }
    // Several glyphs may belong to one character, so their advances add up. Negative sums would
    // break the search in Cut, so a negative advance counts as none.
    for (const ShapedGlyph& glyph : Shape(paragraph)) before[glyph.character + 1] += std::max(glyph.advance, 0.0f);
    paragraphs.push_back(paragraph);
  }

  // Not copied: the style must outlive this object.
  const TextStyle& style;
  std::u32string text;
  std::vector<float> before;  ///< The width of all characters before each.
  std::vector<Line> paragraphs;
};

// Three lines take 1.2 + 2 * 1.5 = 4.2 ems. Needs at least one line, as `lines - 1` would wrap
// around at 0.
float HeightOf(size_t lines) { return kLineHeight + kLineStep * static_cast<float>(lines - 1); }

/// The lines at the largest size at which they fit, or else at the least.
std::vector<Line> Fit(const MeasuredText& text, const TextStyle& style, Vec2 box, float& size) {
  // From 22 the sizes go 20.9, 19.86 and so on, down to the least. Only there may words be split,
  // and there the lines are returned even if they do not fit.
  for (size = std::max(style.size, 1.0f);; size = std::max(size * kShrinkStep, style.leastSize)) {
    const bool isLeast = size <= std::max(style.leastSize, 1.0f);
    const Vec2 room = box / size + kSlack;
    std::vector<Line> lines = text.Break(box.x / size, isLeast);
    const bool fitsAcross = std::ranges::all_of(lines, [&](const Line& line) { return text.Width(line) <= room.x; });
    if (isLeast || (fitsAcross && HeightOf(lines.size()) <= room.y)) return lines;
  }
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  const MeasuredText text(utf8, style);
  std::vector<Line> lines = Fit(text, style, box, layout.size);
  const Vec2 room = box / layout.size + kSlack;
  const size_t wanted = lines.size();
  while (lines.size() > 1 && HeightOf(lines.size()) > room.y) lines.pop_back();
  layout.lines = static_cast<int>(lines.size());
  layout.extent.y = HeightOf(lines.size()) * layout.size;

  // The middle of the first line, with y upwards. One line of size 20 in a box 100 high has an
  // extent of 24, so at alignment 0.5 it is 38 + 24 - 12 = 50.
  float middle = (box.y - layout.extent.y) * style.alignment.y + layout.extent.y - kLineHeight / 2 * layout.size;
  for (const Line& line : lines) {
    const bool isCut = text.Width(line) > room.x || (&line == &lines.back() && lines.size() < wanted);
    const auto glyphs = text.Shape(isCut ? text.Cut(line, room.x - kEllipsisRoom) : line, isCut);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * layout.size;

    Vec2 pen((box.x - width) * style.alignment.x, middle - kBaselineBelowMiddle * layout.size);
    layout.end = {line.rightToLeft ? pen.x : pen.x + width, middle};
    for (const ShapedGlyph& glyph : glyphs) {
      layout.glyphs.push_back({glyph.glyph, glyph.character, pen + glyph.offset * layout.size});
      layout.hasMissingGlyphs |= glyph.glyph.IsMissing();
      pen.x += glyph.advance * layout.size;
    }
    layout.extent.x = std::max({layout.extent.x, width, isCut ? 0 : text.Width(line) * layout.size});
    layout.isClipped |= isCut;
    middle -= kLineStep * layout.size;
  }
  return layout;
}

}  // namespace engine

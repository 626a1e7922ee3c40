/*
 * Checks how text becomes placed glyphs: the order of mixed Persian and Latin, the joining of
 * letters, fitting to a box, and the handling of broken UTF-8. Most tests lay a text out in
 * unbounded room and compare the order of its characters, or the glyph that one character got,
 * with that of a simpler text.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr Vec2 kRoomy{kUnbounded, kUnbounded};

/// The characters as their glyphs lie from left to right.
std::u32string Seen(std::string_view text, const TextStyle& style = {}) {
  // One character may have several glyphs, so a run with the same index counts once. The start
  // value is an index that no text here reaches, so the first glyph is counted too.
  std::u32string seen;
  uint32_t last = ~0u;
  for (const TextLayout::Placed& placed : LayOutText(text, style, kRoomy).glyphs) {
    if (std::exchange(last, placed.character) != placed.character) seen += DecodeUtf8(text).at(placed.character);
  }
  return seen;
}

Glyph GlyphOf(std::string_view text, uint32_t character, const TextStyle& style = {}) {
  for (const TextLayout::Placed& placed : LayOutText(text, style, kRoomy).glyphs) {
    if (placed.character == character) return placed.glyph;
  }
  return {};
}

TEST(TextLayout, APersianLineKeepsItsLatinWordAndDigitsInOrderAndTurnsItsBrackets) {
  // Seen gives characters, not shapes: the opening bracket, character 4, lies to the right of VIP
  // and is drawn with the glyph of a closing one.
  const std::string line = "سطح (VIP) تا 125";
  EXPECT_EQ(Seen(line), U"125 \u0627\u062A )VIP( \u062D\u0637\u0633");
  EXPECT_EQ(GlyphOf(line, 4), GlyphOf(")", 0));
  EXPECT_EQ(GlyphOf(line, 8), GlyphOf("(", 0));
}

TEST(TextLayout, TheDirectionFollowsTheFirstLetterUnlessTheLocalePrefersPersian) {
  EXPECT_EQ(Seen("VIP \u0634\u062F"), U"VIP \u062F\u0634");
  EXPECT_EQ(Seen("VIP \u0634\u062F", {.prefersRightToLeft = true}), U"\u062F\u0634 VIP");
  // With no Persian letter in it, the text keeps its left-to-right order even when the locale
  // prefers the other.
  EXPECT_EQ(Seen("+5% (x2)", {.prefersRightToLeft = true}), U"+5% (x2)");
  EXPECT_EQ(GlyphOf("\u0634 7", 2, {.persianDigits = true}), GlyphOf("\u06F7", 0));
}

TEST(TextLayout, PersianLettersJoinUnlessAHalfSpacePartsThem) {
  const Glyph alone = GlyphOf("\u0647", 0), first = GlyphOf("\u0647\u0647\u0647", 0);
  EXPECT_NE(first, alone);
  EXPECT_NE(GlyphOf("\u0647\u0647\u0647", 2), first);
  EXPECT_EQ(GlyphOf("\u0647\u200C\u0647", 0), alone);
  EXPECT_FALSE(LayOutText("می‌خواهم پنج‌گانه ژرف؟ «۱۲۳»", {}, kRoomy).hasMissingGlyphs);
}

TEST(TextLayout, ItWrapsThenShrinksThenEndsInAnEllipsis) {
  const std::string text = "Carry water to the counter";
  const TextStyle style{.size = 20, .leastSize = 12, .wraps = true};
  const Vec2 natural = LayOutText(text, style, kRoomy).extent;

  EXPECT_EQ(LayOutText(text, style, natural).lines, 1);
  const TextLayout wrapped = LayOutText(text, style, {natural.x * 0.7f, 100});
  EXPECT_EQ(wrapped.lines, 2);
  EXPECT_EQ(wrapped.size, 20);

  // The height has room for one line only, so the text shrinks to fit 0.7 of its width: 20 * 0.7 =
  // 14 at most. At 0.3 it would need a size of 6, below the least size of 12, so it is cut
  // instead.
  const TextLayout shrunk = LayOutText(text, style, {natural.x * 0.7f, natural.y});
  EXPECT_EQ(shrunk.lines, 1);
  EXPECT_NEAR(shrunk.size, 13.7f, 0.4f);
  EXPECT_FALSE(shrunk.isClipped);

  const TextLayout cut = LayOutText(text, style, {natural.x * 0.3f, natural.y});
  EXPECT_TRUE(cut.isClipped);
  EXPECT_LE(cut.extent.x, natural.x * 0.3f);
  EXPECT_EQ(cut.glyphs.back().glyph, GlyphOf("…", 0));
}

TEST(TextLayout, AnyTextFitsAnyBoxWithoutHarm) {
  for (const std::string& text : {std::string(), std::string("\n\n"), std::string("   "), std::string(30'000, 'W')}) {
    for (const Vec2 box : {Vec2(0, 0), Vec2(-5, 40), Vec2(200, 60)}) {
      // The bound shows that 30,000 letters are cut off at the box and not all placed, even when
      // the box has no width or a negative one.
      EXPECT_LT(LayOutText(text, {.leastSize = 10, .wraps = true}, box).glyphs.size(), 200u);
    }
  }
}

TEST(Utf8, BadBytesBecomeReplacementMarksThatCanBeDrawn) {
  // A broken sequence gives one mark however many bytes it has, and must not swallow the good
  // letter after it, as the z shows.
  const std::pair<std::string, std::u32string> cases[] = {{"a\xFFz", U"a\uFFFDz"},     {"\xD8z", U"\uFFFDz"},
                                                          {"\xE2\x82", U"\uFFFD"},     {"\xC0\xAF", U"\uFFFD"},
                                                          {"\xED\xA0\x80", U"\uFFFD"}, {"\xF4\x90\x80\x80", U"\uFFFD"}};
  for (const auto& [bytes, characters] : cases) EXPECT_EQ(DecodeUtf8(bytes), characters);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");

  const TextLayout damaged = LayOutText("a\xFFz", {}, kRoomy);
  EXPECT_EQ(damaged.glyphs.size(), 3u);
  EXPECT_FALSE(damaged.hasMissingGlyphs);
  EXPECT_TRUE(LayOutText("漢", {}, kRoomy).hasMissingGlyphs);
}

TEST(Shaping, GafIsKafWithABarAboveItNotBesideIt) {
  const std::vector<ShapedGlyph> gaf = ShapeLine(U"گ گگگ", FontWeight::Bold, true);
  const std::vector<ShapedGlyph> kaf = ShapeLine(U"ک ککک", FontWeight::Bold, true);
  // The glyphs run from left to right: 0, 1 and 2 are the three joined letters, 3 is the space and
  // 4 the letter standing alone.
  for (const int form : {0, 1, 2, 4}) {
    EXPECT_NEAR(gaf.at(form).advance, kaf.at(form).advance, 0.01);
    const GlyphCoverage barred = RasteriseGlyph(gaf[form].glyph, 100), plain = RasteriseGlyph(kaf[form].glyph, 100);
    EXPECT_NEAR(barred.width, plain.width, 5);
    EXPECT_GT(barred.height, plain.height + 10);
  }
}

}  // namespace
}  // namespace engine

/*
 * Turns text into placed glyphs, and glyphs into pixels. ShapeLine has raqm shape a line at one
 * large size and returns lengths in ems, which RasteriseGlyph's callers can scale to any size.
 * Both draw on one shared set of FreeType faces, whose pixel size is changed in place. Both also
 * correct the same wide gaf glyphs: one shortens the advance, the other moves the outline, and the
 * two must agree.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// One for each FontWeight, and then the fallback.
constexpr std::array kFiles = {"opentype/lemonada/Lemonada-Light.otf", "opentype/lemonada/Lemonada-Regular.otf",
                               "opentype/lemonada/Lemonada-SemiBold.otf", "opentype/lemonada/Lemonada-Bold.otf",
                               "truetype/dejavu/DejaVuSans-Bold.ttf"};
// The last index, 4. The indices below it are the values of FontWeight, so the files must keep the
// order of that enum.
constexpr uint16_t kFallback = kFiles.size() - 1;
constexpr const char* kFontFolder = "/usr/share/fonts/";

/// Shaping is done once, large and unhinted, and scaled to every size.
constexpr int kShapingPixels = 256;
// Shaped lengths come in 64ths of a pixel, so an em is 256 * 64 = 16384 units, and an advance of
// 8192 is half an em.
constexpr float kEmsPerUnit = 1.0f / (kShapingPixels * 64);
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// The open font files of the process.
class Faces {
 public:
  // This also closes the faces that were opened from the library.
  ~Faces() { FT_Done_FreeType(library); }

  // The size belongs to the shared face, so a later call with another size changes the face that
  // an earlier caller still holds. Ask again before each use.
  FT_Face Sized(uint16_t index, int pixelsPerEm) {
    FT_Face& face = faces.at(index);
    if (!face) {
      const std::string path = std::string(kFontFolder) + kFiles[index];
      if ((!library && FT_Init_FreeType(&library)) || FT_New_Face(library, path.c_str(), 0, &face)) {
        throw std::runtime_error("the font " + path + " cannot be read; ./play installs it");
      }
    }
    if (face->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    return face;
  }

 private:
  FT_Library library = nullptr;
  std::array<FT_Face, kFiles.size()> faces = {};
};

Faces& OpenFaces() {
  static Faces faces;
  return faces;
}

/// Joiners and direction marks, which must stay in the font of the word that they steer.
bool IsInvisible(char32_t character) {
  return (character >= 0x200B && character <= 0x200F) || (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

// Lemonada has the bar of the letter gaf beside the letter instead of over it, which breaks the word in two.

/// How much wider than the same form of kaf a glyph is, in ems, if it is such a gaf; else 0.
float StrayBarWidth(FT_Face face, FT_UInt glyph) {
  // The letter itself, then its final, initial and medial presentation forms, each beside the same
  // form of kaf.
  constexpr std::pair<char32_t, char32_t> kGafAndKaf[] = {
      {0x06AF, 0x06A9}, {0xFB93, 0xFB8F}, {0xFB94, 0xFB90}, {0xFB95, 0xFB91}};
  constexpr float kNarrowestBar = 0.3f;
  for (const auto& [gaf, kaf] : kGafAndKaf) {
    // Zero is the glyph for a missing character, and also what the lookup returns for a gaf that
    // the font lacks, so the two must not be taken for a match.
    if (glyph == 0 || glyph != FT_Get_Char_Index(face, gaf)) continue;
    FT_Fixed wide = 0, narrow = 0;
    // Unscaled advances are in font units, so shaping and drawing get the same answer at any size.
    // With 1000 units to the em, advances of 950 and 550 give 0.4, which counts as a bar; 800 and
    // 550 give 0.25, which returns 0.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &wide);
    FT_Get_Advance(face, FT_Get_Char_Index(face, kaf), FT_LOAD_NO_SCALE, &narrow);
    const float extra = static_cast<float>(wide - narrow) / face->units_per_EM;
    return extra > kNarrowestBar ? extra : 0;
  }
  return 0;
}

/// Lays the leftmost contour over the top stroke of the rest, and closes the gap that it leaves.
void LiftBar(FT_Outline& outline, FT_Pos barWidth, FT_Pos em) {
  const std::span<FT_Vector> points(outline.points, outline.n_points);
  const auto leftmost = std::ranges::min_element(points, {}, &FT_Vector::x) - points.begin();
  // Each entry of contours is the index of that contour's last point. With ends 9, 24 and 40 and
  // the leftmost point at 12, the search finds 24, and the bar is points 10 to 24.
  const auto* lastOfBar = std::lower_bound(outline.contours, outline.contours + outline.n_contours, leftmost);
  const size_t firstOfBar = lastOfBar == outline.contours ? 0 : lastOfBar[-1] + 1;
  const std::span<FT_Vector> bar = points.subspan(firstOfBar, *lastOfBar + 1 - firstOfBar);

  FT_Pos top = 0, right = 0;
  // The bar is one unbroken run within the array, so comparing addresses tells its points from the
  // others.
  const auto isOfLetter = [&](const FT_Vector& point) { return &point < &bar.front() || &point > &bar.back(); };
  for (const FT_Vector& point : points) top = isOfLetter(point) ? std::max(top, point.y) : top;
  for (const FT_Vector& point : points) {
    // Only points in the top quarter of the height count, so that a wide lower part of the letter
    // does not set the right end.
    if (isOfLetter(point) && point.y > top * 3 / 4) right = std::max(right, point.x);
  }
  // The bar's right end is brought to that of the top stroke, and its lowest point to a twentieth
  // of an em above the letter.
  const FT_Pos across = right - std::ranges::max(bar, {}, &FT_Vector::x).x;
  const FT_Pos up = top + em / 20 - std::ranges::min(bar, {}, &FT_Vector::y).y;
  for (FT_Vector& point : bar) point = {point.x + across, point.y + up};
  // The room that the bar took on the left is closed by the same width that ShapeLine takes off
  // the advance.
  FT_Outline_Translate(&outline, -barWidth, 0);
}

}  // namespace

std::vector<ShapedGlyph> ShapeLine(std::u32string_view text, FontWeight weight, bool rightToLeft) {
  if (text.empty()) return {};
  const auto own = static_cast<uint16_t>(weight);
  const FT_Face face = OpenFaces().Sized(own, kShapingPixels);
  const std::vector<uint32_t> characters(text.begin(), text.end());

  const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), characters.data(), characters.size());
  raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_language(shaper.get(), "fa", 0, characters.size());
  raqm_set_freetype_face(shaper.get(), face);
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  for (size_t i = 0; i < text.size(); ++i) {
    // A character that the chosen font lacks goes to the fallback by itself. If that lacks it too,
    // the glyph index is 0 and IsMissing holds.
    if (FT_Get_Char_Index(face, text[i]) != 0 || IsInvisible(text[i])) continue;
    raqm_set_freetype_face_range(shaper.get(), OpenFaces().Sized(kFallback, kShapingPixels), i, 1);
  }
  size_t count = 0;
  // When the layout fails, count stays 0 and the line comes back empty.
  const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

  std::vector<ShapedGlyph> line;
  line.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& each = glyphs[i];
    // raqm reports the face that each glyph came from, and whatever is not the chosen face must be
    // the fallback.
    line.push_back({{each.ftface == face ? own : kFallback, static_cast<uint16_t>(each.index)},
                    each.cluster,
                    Vec2(each.x_offset, each.y_offset) * kEmsPerUnit,
                    static_cast<float>(each.x_advance) * kEmsPerUnit - StrayBarWidth(each.ftface, each.index)});
  }
  return line;
}

GlyphCoverage RasteriseGlyph(Glyph glyph, int pixelsPerEm) {
  const FT_Face face = OpenFaces().Sized(glyph.face, pixelsPerEm);
  // Measured before the glyph is loaded, because asking for an advance may itself load a glyph
  // into the face's only slot.
  const float barWidth = StrayBarWidth(face, glyph.index);
  if (FT_Load_Glyph(face, glyph.index, kLoadFlags)) return {};
  // Outline coordinates are in 64ths of a pixel: at 144 pixels, an em is 9216.
  const FT_Pos em = pixelsPerEm * 64;
  if (barWidth > 0) LiftBar(face->glyph->outline, static_cast<FT_Pos>(barWidth * static_cast<float>(em)), em);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                         face->glyph->bitmap_top};
  for (int y = 0; y < coverage.height; ++y) {
    // The pitch may be larger than the width, so the rows are copied one by one without their
    // padding.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
  }
  return coverage;
}

}  // namespace engine

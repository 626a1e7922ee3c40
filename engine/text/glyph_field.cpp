#include "engine/text/glyph_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Distances are measured on a drawing this many times finer than the field, and averaged.
constexpr int kFineness = 3;
constexpr int kFineReach = GlyphField::kReach * kFineness;
constexpr int kInnerReach = 3 * kFineness;  ///< No outline goes inward, so only the smoothing of the edge needs it.

/// Turns squared distances to the edge within each pixel into those to the nearest edge in reach: first along the
/// columns, then along the rows. Both inner loops run over neighbouring memory, which keeps the plain search quick.
void Spread(std::vector<float>& squares, int width, int reach) {
  std::vector<float> before;
  const int count = static_cast<int>(squares.size());
  for (const int stride : {width, 1}) {
    before = squares;
    for (int step = 1; step < reach; ++step) {
      const int shift = step * stride;
      const auto cost = static_cast<float>(step * step);
      for (int i = shift; i < count; ++i) squares[i] = std::min(squares[i], before[i - shift] + cost);
      for (int i = shift; i < count; ++i) squares[i - shift] = std::min(squares[i - shift], before[i] + cost);
    }
  }
}

}  // namespace

GlyphField::GlyphField(Glyph glyph) {
  const GlyphCoverage coverage = RasteriseGlyph(glyph, kPixelsPerEm * kFineness);
  if (coverage.pixels.empty()) return;
  corner = Vec2(coverage.left - kFineReach, coverage.top + kFineReach) / static_cast<float>(kPixelsPerEm * kFineness);
  picture = Picture(coverage.width / kFineness + 1 + 2 * kReach, coverage.height / kFineness + 1 + 2 * kReach);

  // The margin is as wide as the reach, so a search that runs off the end of a row finds nothing in the next.
  const int width = picture.width * kFineness;
  std::vector<float> toInk(picture.pixels.size() * kFineness * kFineness, kFineReach * kFineReach),
      toPaper(toInk.size(), 0);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const uint8_t ink = coverage.pixels[y * coverage.width + x];
      if (ink == 0) continue;
      const float depth = ink / 255.0f - 0.5f;
      const int at = (y + kFineReach) * width + x + kFineReach;
      toInk[at] = depth < 0 ? depth * depth : 0;
      toPaper[at] = ink == 255 ? kInnerReach * kInnerReach : depth > 0 ? depth * depth : 0;
    }
  }
  Spread(toInk, width, kFineReach);
  Spread(toPaper, width, kInnerReach);

  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      float depth = 0;
      for (int i = 0; i < kFineness * kFineness; ++i) {
        const int at = (y * kFineness + i / kFineness) * width + x * kFineness + i % kFineness;
        depth += (std::sqrt(toPaper[at]) - std::sqrt(toInk[at])) / (kFineness * kFineness);
      }
      picture.At(x, y) = Pixel::From(kWhite.WithAlpha(Clamp01(0.5f + depth / (2 * kFineReach))));
    }
  }
}

}  // namespace engine

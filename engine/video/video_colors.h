/*
 * Converts single pixels to film colours and back in whole numbers, with factors in 256ths and 128
 * added before the shift to round.
 */
#pragma once

#include <algorithm>

#include "engine/render/picture.h"

namespace engine {

/// A colour as films keep it: brightness and two colour differences (Rec. 601, studio range).
struct VideoColor {
  uint8_t luma, blue, red;
};

// White has a luma of 16 + ((220 * 255 + 128) >> 8) = 235.
inline VideoColor ToVideoColor(Pixel p) {
  const auto byte = [](int base, int in256ths) { return static_cast<uint8_t>(base + ((in256ths + 128) >> 8)); };
  return {byte(16, 66 * p.r + 129 * p.g + 25 * p.b), byte(128, -38 * p.r - 74 * p.g + 112 * p.b),
          byte(128, 112 * p.r - 94 * p.g - 18 * p.b)};
}

inline Pixel ToPixel(VideoColor color) {
  // The clamp is needed: luma 255 without colour comes to 278.
  const auto byte = [](int in256ths) { return static_cast<uint8_t>(std::clamp((in256ths + 128) >> 8, 0, 255)); };
  const int luma = 298 * (color.luma - 16), blue = color.blue - 128, red = color.red - 128;
  return {byte(luma + 409 * red), byte(luma - 100 * blue - 208 * red), byte(luma + 516 * blue), 255};
}

}  // namespace engine

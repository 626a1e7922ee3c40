/*
 * Holds a colour as four floats and does plain arithmetic on each channel, alpha included, without
 * clamping.
 */
#pragma once

#include <cstdint>

namespace engine {

/// An sRGB colour with straight (not premultiplied) opacity, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads 0xRRGGBB: 0xFF8000 gives r = 1, g = 128 / 255 and b = 0. Higher bits are masked off, and
  // a keeps its default of 1.
  static constexpr Color FromHex(uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  // Alpha is subtracted too, so kWhite - kBlack has a = 0.
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine

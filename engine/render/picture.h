#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// One dot of a picture: sRGB with straight opacity.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  friend bool operator==(Pixel, Pixel) = default;

  /// One colour as seen through another.
  friend Pixel operator*(Pixel x, Pixel y) {
    const auto times = [](int first, int second) { return static_cast<uint8_t>((first * second + 127) / 255); };
    return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
  }
};

inline constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

/// A picture in main memory, row by row from the top.
struct Picture {
  static constexpr int kLargestSide = 4096;

  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  /// Throws outside the picture.
  Pixel& At(int x, int y);
  Pixel At(int x, int y) const;

  /// The same picture with opacity multiplied into the colours, as textures hold it so that edges filter cleanly.
  Picture Premultiplied() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// A picture, or why there is none.
struct DecodedPicture {
  std::optional<Picture> picture;
  std::string error;
};

/// Reads a PNG or a JPEG. The bytes may come from anywhere: their size is checked before anything is unpacked.
DecodedPicture DecodePicture(std::string_view bytes);

/// Draws an SVG as large as fits `width` by `height`, keeping its shape. A side of 0 is free; two give its own size.
DecodedPicture RasteriseSvg(std::string_view text, int width = 0, int height = 0);

/// Throws when the file cannot be written.
void WritePng(const Picture& picture, const std::string& path);

}  // namespace engine

#include "engine/render/picture.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr size_t kLargestFile = 128 << 20;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

struct Size {
  int64_t width = 0, height = 0;
};

DecodedPicture Failure(std::string why) { return {std::nullopt, std::move(why)}; }

DecodedPicture TooLarge() { return Failure(fmt::format("the picture is over {} px a side", Picture::kLargestSide)); }

bool Fits(Size size) { return std::max(size.width, size.height) <= Picture::kLargestSide; }

int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  int64_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<Size> SizeOfPng(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Walks the segments to the frame header. The decoder would pad a file that is cut short, so its end is looked for
/// too.
std::optional<Size> SizeOfJpeg(std::string_view bytes) {
  for (size_t at = 2; at + 9 <= bytes.size() && BigEndian(bytes, at, 1) == 0xff;) {
    const int64_t marker = BigEndian(bytes, at + 1, 1);
    const bool isFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (marker == 0xff) {
      ++at;
    } else if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) {
      break;
    } else if (!isFrame) {
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else {
      if (bytes.find(kJpegEnd, at) == std::string_view::npos) break;
      return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
  }
  return std::nullopt;
}

Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

DecodedPicture Take(SDL_Surface* decoded) {
  const Surface original(decoded, SDL_FreeSurface);
  if (!original) return Failure(fmt::format("the picture is damaged: {}", SDL_GetError()));
  if (!Fits({original->w, original->h})) return TooLarge();
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w == 0 || rgba->h == 0) return Failure("the picture is empty");

  Picture picture(rgba->w, rgba->h);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(&picture.At(0, y), static_cast<char*>(rgba->pixels) + y * rgba->pitch, picture.width * sizeof(Pixel));
  }
  return {std::move(picture), {}};
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

Pixel& Picture::At(int x, int y) {
  if (x < 0 || x >= width || y < 0 || y >= height) {
    throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, width, height));
  }
  return pixels[static_cast<size_t>(y) * width + x];
}

Pixel Picture::At(int x, int y) const { return const_cast<Picture&>(*this).At(x, y); }

Picture Picture::Premultiplied() const {
  Picture result = *this;
  for (Pixel& pixel : result.pixels) pixel = pixel * Pixel{pixel.a, pixel.a, pixel.a, 255};
  return result;
}

DecodedPicture DecodePicture(std::string_view bytes) {
  const bool isPng = bytes.starts_with(kPngSignature);
  if (!isPng && !bytes.starts_with(kJpegSignature)) return Failure("it is neither a PNG nor a JPEG");
  const std::optional<Size> size = isPng ? SizeOfPng(bytes) : SizeOfJpeg(bytes);
  if (!size) return Failure("the picture is damaged");
  if (!Fits(*size) || bytes.size() > kLargestFile) return TooLarge();
  return Take(isPng ? IMG_LoadPNG_RW(Open(bytes).get()) : IMG_LoadJPG_RW(Open(bytes).get()));
}

DecodedPicture RasteriseSvg(std::string_view text, int width, int height) {
  if (text.find("</svg>") == std::string_view::npos) return Failure("it is not a whole SVG");
  if (!Fits({width, height}) || text.size() > kLargestFile) return TooLarge();
  return Take(IMG_LoadSizedSVG_RW(Open(text).get(), std::max(width, 0), std::max(height, 0)));
}

void WritePng(const Picture& picture, const std::string& path) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
                                         picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  Stream file(SDL_RWFromFile(path.c_str(), "wb"), SDL_RWclose);
  // A full disk may show only when the file is closed.
  if (!surface || !file || IMG_SavePNG_RW(surface.get(), file.get(), 0) != 0 || SDL_RWclose(file.release()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace engine

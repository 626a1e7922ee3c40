/*
 * Turns pictures into PNG files and back, and feeds the decoder good and bad bytes. Bytes come
 * from the real writer through AsPng or are put together by hand in GreyJpeg, and the tests
 * compare pixels or error words. Decoding reports failure in its result, while writing a file
 * throws.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <fstream>
#include <sstream>

#include "tests/support/folders.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Goes through a real file because WritePng takes a path. The folder lives until the bytes have
// been copied out.
std::string AsPng(const Picture& picture) {
  const test::TemporaryFolder folder;
  WritePng(picture, folder.Path() / "picture.png");
  std::stringstream bytes;
  bytes << std::ifstream(folder.Path() / "picture.png", std::ios::binary).rdbuf();
  return bytes.str();
}

/// The smallest JPEG there is: one block of mid grey, whatever size its header claims.
std::string GreyJpeg(const std::string& heightAndWidth) {
  // The s suffix keeps the zero bytes. A plain literal turned into a string would end at the first
  // of them.
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  return "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\1') + "\xff\xc0\x00\x0b\x08"s + heightAndWidth +
         "\x01\x01\x11\x00\xff\xc4\x00\x14\x00"s + oneCode + "\xff\xc4\x00\x14\x10"s + oneCode +
         "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
}

TEST(Picture, ReadsPngJpegAndSvg) {
  Picture original(3, 2, {10, 20, 30, 255});
  // A half transparent pixel must come back with its colour unchanged, not multiplied by its
  // alpha.
  original.At(2, 0) = {200, 100, 0, 128};
  EXPECT_EQ(DecodePicture(AsPng(original)).picture.value().pixels, original.pixels);

  // Height comes first: 4 rows of 6 pixels, so (5, 3) is the last one.
  EXPECT_EQ(DecodePicture(GreyJpeg("\0\4\0\6"s)).picture.value().At(5, 3), (Pixel{128, 128, 128, 255}));

  // Fitted into 80 by 80 with its shape kept, 20 by 10 grows fourfold to 80 by 40. The red half
  // then ends at x = 40, between the two pixels tested.
  const Picture icon =
      RasteriseSvg(R"(<svg width="20" height="10"><rect width="10" height="10" fill="#f00"/></svg>)", 80, 80)
          .picture.value();
  EXPECT_EQ(icon.height, 40);
  EXPECT_EQ(icon.At(38, 20), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(icon.At(42, 20).a, 0);
}

TEST(Picture, BadBytesFailAsAResult) {
  const std::string png = AsPng(Picture(64, 64));
  const std::string jpeg = GreyJpeg("\0\4\0\6"s);
  // Pairs bytes with words the error must contain. The cuts fall early and later in the file, and
  // 4097 is the first width over the limit.
  const std::pair<std::string, const char*> cases[] = {
      {"", "neither"},
      {"<html>Not found</html>", "neither"},
      {png.substr(0, 12), "damaged"},
      {png.substr(0, 50), "damaged"},
      {jpeg.substr(0, jpeg.size() - 3), "damaged"},
      {AsPng(Picture(4097, 1)), "over 4096"},
      {GreyJpeg("\xff\x00\xff\x00"s), "over 4096"},
  };
  for (const auto& [bytes, words] : cases) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler foreignLeak;  // SDL_image drops a few bytes when libpng gives up on a picture.
#endif
    const DecodedPicture result = DecodePicture(bytes);
    EXPECT_FALSE(result.picture);
    EXPECT_THAT(result.error, testing::HasSubstr(words));
  }
  EXPECT_FALSE(RasteriseSvg("<svg").picture);
  // The first path cannot be opened. The second opens, but writes to it fail as on a full disk.
  for (const char* path : {"/no/such/folder/a.png", "/dev/full"}) EXPECT_ANY_THROW(WritePng(Picture(1, 1), path));
}

}  // namespace
}  // namespace engine

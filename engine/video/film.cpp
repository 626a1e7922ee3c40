/*
 * Opens an Ogg film and unpacks its Theora frames one at a time. Open splits the file into
 * packets, reads the headers, checks the limits and only then allocates the decoder; a
 * runtime_error on the way becomes the error text of the result. The packed frames stay in memory,
 * and Decode brings the one decoder context to the frame asked for before it copies the picture
 * out.
 */
#include "engine/video/film.h"

#include <fmt/core.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/video/ogg_stream.h"
#include "engine/video/video_colors.h"

namespace engine {
namespace {

constexpr std::string_view kTheoraSignature = "\x80theora";
constexpr size_t kHeaderPackets = 3;
constexpr double kHighestFrameRate = 240;

ogg_packet View(std::string& packet) {
  return {.packet = reinterpret_cast<unsigned char*>(packet.data()), .bytes = static_cast<long>(packet.size())};
}

}  // namespace

struct Film::Decoder {
  Decoder() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // Both free calls accept null, so this also works for a film whose headers failed halfway.
  ~Decoder() {
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  /// Each of these throws a runtime_error that says what is wrong with the film.
  void ReadHeaders();
  void CheckLimits() const;

  double FrameRate() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }
  double Length() const { return Count(frames) / FrameRate(); }

  bool IsKeyFrame(int frame) {
    ogg_packet packet = View(frames[frame]);
    return th_packet_iskeyframe(&packet) == 1;
  }

  void AdvanceTo(int frame);
  void CopyOut(Picture& picture);

  std::vector<std::string> frames;  ///< Packed, one packet each.
  int current = -1;                 ///< The frame that the context holds.
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;
};

void Film::Decoder::ReadHeaders() {
  // At least one packet must follow the headers: IsKeyFrame(0) and the clamp in FrameAt count on a
  // first frame.
  if (frames.size() <= kHeaderPackets) throw std::runtime_error("it has no pictures");
  for (size_t i = 0; i < kHeaderPackets; ++i) {
    ogg_packet packet = View(frames[i]);
    // The library takes the first header only from a packet that is marked as the start of its
    // stream.
    packet.b_o_s = i == 0;
    if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) throw std::runtime_error("its headers are damaged");
  }
  frames.erase(frames.begin(), frames.begin() + kHeaderPackets);
  // Must come before th_decode_alloc, which sizes its buffers by the frame size in the headers.
  CheckLimits();
  context = th_decode_alloc(&info, setup);
  // With a key frame at 0, the backward search in AdvanceTo has a place to stop.
  if (!context || !IsKeyFrame(0)) throw std::runtime_error("its pictures cannot be unpacked");
}

void Film::Decoder::CheckLimits() const {
  if (std::max(info.frame_width, info.frame_height) > Picture::kLargestSide) {
    throw std::runtime_error(fmt::format("it is larger than {} pixels a side", Picture::kLargestSide));
  }
  if (info.pic_width == 0 || info.pic_height == 0) throw std::runtime_error("its pictures are empty");
  if (FrameRate() > kHighestFrameRate) throw std::runtime_error("it has too many frames a second");
  if (Length() > AudioClip::kLongestSeconds) {
    throw std::runtime_error(fmt::format("it is longer than {} s", AudioClip::kLongestSeconds));
  }
}

// A frame builds on those before it, back to a key frame. A packet that the decoder refuses repeats the last picture.
void Film::Decoder::AdvanceTo(int frame) {
  if (frame == current) return;
  // Say frames 0 and 5 are key frames and the context holds 2. Frame 4 then needs 3 and 4, frame 7
  // starts again at 5, and frame 1 starts again at 0.
  int first = frame;
  while (first != current + 1 && !IsKeyFrame(first)) --first;
  for (int next = first; next <= frame; ++next) {
    const ogg_packet packet = View(frames[next]);
    th_decode_packetin(context, &packet, nullptr);
  }
  current = frame;
}

void Film::Decoder::CopyOut(Picture& picture) {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(context, planes);
  // The shifts turn a pixel's place into a place in the colour planes: 4:2:0 halves both ways,
  // 4:2:2 only across, 4:4:4 not at all. In 4:2:0, row 3 reads colour row 1.
  const int shiftX = info.pixel_fmt != TH_PF_444, shiftY = info.pixel_fmt == TH_PF_420;
  const int left = static_cast<int>(info.pic_x), top = static_cast<int>(info.pic_y);
  Pixel* out = picture.pixels.data();
  for (int y = top; y < top + picture.height; ++y) {
    const uint8_t* luma = planes[0].data + y * planes[0].stride;
    const uint8_t* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
    const uint8_t* red = planes[2].data + (y >> shiftY) * planes[2].stride;
    for (int x = left; x < left + picture.width; ++x) *out++ = ToPixel({luma[x], blue[x >> shiftX], red[x >> shiftX]});
  }
}

Film::Film() : decoder(new Decoder) {}
Film::~Film() = default;

OpenedFilm Film::Open(std::string name, std::shared_ptr<const std::string> bytes) {
  std::unique_ptr<Film> film(new Film);
  try {
    if (bytes->size() > kMostBytes) throw std::runtime_error("the file is too large");
    film->decoder->frames = ReadOggPackets(*bytes, kTheoraSignature);
    film->decoder->ReadHeaders();
  } catch (const std::runtime_error& fault) {
    return {.error = fmt::format("the film '{}' cannot be played: {}", name, fault.what())};
  }
  // The name and the bytes are moved only now, since the error text above still needs the name.
  film->soundTrack = AudioClip::FromBytes(std::move(name), std::move(bytes));
  return {std::move(film)};
}

int Film::Width() const { return static_cast<int>(decoder->info.pic_width); }
int Film::Height() const { return static_cast<int>(decoder->info.pic_height); }
double Film::Length() const { return decoder->Length(); }

// At 25 frames a second, 1 s gives frame 25. In a film of 100 frames, 5 s gives 125, which becomes
// 99.
int Film::FrameAt(double second) const {
  return std::clamp(Saturate<int>(second * decoder->FrameRate()), 0, Count(decoder->frames) - 1);
}

void Film::Decode(int frame, Picture& picture) {
  if (frame < 0 || frame >= Count(decoder->frames)) ThrowBadIndex(frame, decoder->frames.size());
  if (picture.width != Width() || picture.height != Height()) picture = Picture(Width(), Height());
  decoder->AdvanceTo(frame);
  decoder->CopyOut(picture);
}

}  // namespace engine

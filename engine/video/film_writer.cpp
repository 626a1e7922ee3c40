/*
 * Packs pictures with Theora and sound with Vorbis, and joins both into one Ogg file. The
 * constructor checks the format and collects the picture headers; AddFrame then packs each picture
 * at once, while AddSound only gathers samples. Bytes packs all the gathered sound afresh on each
 * call and leaves the writer as it was, so more can be added afterwards.
 */
#include "engine/video/film_writer.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/video/ogg_stream.h"
#include "engine/video/video_colors.h"

namespace engine {
namespace {

constexpr int kBlockSide = 16;  ///< Theora packs whole blocks, and shows a part of them.
constexpr int kBestQuality = 63;
constexpr float kSoundQuality = 0.3f;

// Rounds up: 1080 gives 1088, and 1088 stays as it is.
int InWholeBlocks(int side) { return (side + kBlockSide - 1) / kBlockSide * kBlockSide; }

// Copies the bytes, because the packet's memory belongs to the encoder, which uses it again for
// later packets.
OggStream::Packet Keep(const ogg_packet& packet, double second = 0) {
  return {std::string(packet.packet, packet.packet + packet.bytes), packet.granulepos, second};
}

/// Packs a whole sound track.
class SoundEncoder {
 public:
  explicit SoundEncoder(const Samples& sound) : sound(sound) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, kSoundQuality) != 0) {
      throw InvalidOperation("a film cannot have sound of this rate and these channels");
    }
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
  }
  SoundEncoder(const SoundEncoder&) = delete;
  ~SoundEncoder() {
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  // Good for one call only: it ends the library's stream and moves the result out.
  OggStream Encode() {
    vorbis_comment noComments{};
    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&state, &noComments, &headers[0], &headers[1], &headers[2]);
    for (const ogg_packet& header : headers) stream.headers.push_back(Keep(header));

    // Pieces keep the library's buffer small: 10000 samples a channel go in as 4096, 4096 and
    // 1808.
    constexpr size_t kPiece = 4096;
    const size_t count = sound.CountPerChannel();
    for (size_t first = 0; first < count; first += kPiece)
      Feed(first, static_cast<int>(std::min(kPiece, count - first)));
    Feed(count, 0);  // An empty piece ends the stream.
    return std::move(stream);
  }

 private:
  // Spreads the interleaved values over one row per channel, then takes out all blocks that are
  // ready. One piece may yield no packet or several.
  void Feed(size_t first, int count) {
    float** channels = vorbis_analysis_buffer(&state, count);
    const int16_t* value = sound.values.data() + first * sound.channels;
    for (int i = 0; i < count; ++i) {
      // Brings 16-bit values into the range that Vorbis expects: -32768 becomes -1, and 16384
      // becomes 0.5.
      for (int channel = 0; channel < sound.channels; ++channel) channels[channel][i] = *value++ / 32768.0f;
    }
    vorbis_analysis_wrote(&state, count);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      ogg_packet packet;
      // Taking the packet straight from this call works only without bitrate management, which the
      // VBR setup in the constructor leaves off.
      vorbis_analysis(&block, &packet);
      // The granule position counts samples, so 22050 at a rate of 44100 is 0.5 s.
      stream.packets.push_back(Keep(packet, static_cast<double>(packet.granulepos) / sound.rate));
    }
  }

  const Samples& sound;
  vorbis_info info;
  vorbis_dsp_state state;
  vorbis_block block;
  OggStream stream;
};

/// One of a frame's three planes.
struct Plane {
  Plane(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}

  uint8_t& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
  th_img_plane View() { return {width, height, width, values.data()}; }

  int width;
  int height;
  std::vector<uint8_t> values;
};

/// Brightness for every pixel, and colour for every square of four. The margin up to whole blocks repeats the edge.
std::array<Plane, 3> ToPlanes(const Picture& picture) {
  const int width = InWholeBlocks(picture.width), height = InWholeBlocks(picture.height);
  Plane luma(width, height), blue(width / 2, height / 2), red(width / 2, height / 2);
  for (int y = 0; y < blue.height; ++y) {
    for (int x = 0; x < blue.width; ++x) {
      int blueSum = 0, redSum = 0;
      for (int corner = 0; corner < 4; ++corner) {
        // The corners run across, then down: for x 1 and y 0 they are (2, 0), (3, 0), (2, 1) and
        // (3, 1).
        const int column = 2 * x + corner % 2, row = 2 * y + corner / 2;
        // A picture 17 pixels wide is packed 32 wide, so columns 17 to 31 all read column 16.
        const VideoColor color =
            ToVideoColor(picture.At(std::min(column, picture.width - 1), std::min(row, picture.height - 1)));
        luma.At(column, row) = color.luma;
        blueSum += color.blue;
        redSum += color.red;
      }
      // Adding 2 rounds to the nearest: a sum of 510 gives 128, not 127.
      blue.At(x, y) = static_cast<uint8_t>((blueSum + 2) / 4);
      red.At(x, y) = static_cast<uint8_t>((redSum + 2) / 4);
    }
  }
  return {std::move(luma), std::move(blue), std::move(red)};
}

}  // namespace

struct FilmWriter::Encoder {
  // Null is accepted here, so a constructor that throws before it has a context still cleans up.
  ~Encoder() { th_encode_free(context); }

  Format format;
  th_enc_ctx* context = nullptr;
  OggStream stream;
};

FilmWriter::FilmWriter(Format format) : encoder(new Encoder{format}) {
  if (format.width <= 0 || format.height <= 0 || format.framesPerSecond <= 0) {
    throw InvalidOperation("a film needs a size and a frame rate");
  }
  th_info info;
  th_info_init(&info);
  // The picture's offset keeps the 0 from th_info_init, so the margin lies to the right and below,
  // just where ToPlanes puts it.
  info.frame_width = InWholeBlocks(format.width);
  info.frame_height = InWholeBlocks(format.height);
  info.pic_width = format.width;
  info.pic_height = format.height;
  info.fps_numerator = format.framesPerSecond;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  // The default of 0.7 gives 44; values outside 0..1 are clamped first.
  info.quality = static_cast<int>(Clamp01(format.quality) * kBestQuality);
  encoder->context = th_encode_alloc(&info);
  if (!encoder->context) throw InvalidOperation("a film cannot have this format");

  th_comment noComments{};
  // Each call gives one header, and all of them must be out before the first frame goes in.
  for (ogg_packet header; th_encode_flushheader(encoder->context, &noComments, &header) > 0;) {
    encoder->stream.headers.push_back(Keep(header));
  }
}

FilmWriter::~FilmWriter() = default;

void FilmWriter::AddFrame(const Picture& picture) {
  if (picture.width != encoder->format.width || picture.height != encoder->format.height) {
    throw InvalidOperation("a frame must have the size of its film");
  }
  std::array<Plane, 3> planes = ToPlanes(picture);
  th_ycbcr_buffer frame = {planes[0].View(), planes[1].View(), planes[2].View()};
  th_encode_ycbcr_in(encoder->context, frame);
  for (ogg_packet packet; th_encode_packetout(encoder->context, false, &packet) > 0;) {
    // The granule time is the end of the frame, so at 25 frames a second the first packet gets
    // 0.04 s.
    encoder->stream.packets.push_back(Keep(packet, th_granule_time(encoder->context, packet.granulepos)));
  }
}

void FilmWriter::AddSound(const Samples& samples) {
  // As long as no values are stored, the next piece sets the rate and the channels.
  if (sound.values.empty()) {
    sound = samples;
  } else if (samples.rate == sound.rate && samples.channels == sound.channels) {
    sound.values.insert(sound.values.end(), samples.values.begin(), samples.values.end());
  } else {
    throw InvalidOperation("a sound track cannot change its rate or its channels");
  }
}

std::string FilmWriter::Bytes() const {
  std::vector<OggStream> streams = {encoder->stream};
  if (!sound.values.empty()) streams.push_back(SoundEncoder(sound).Encode());
  return WriteOgg(streams);
}

}  // namespace engine

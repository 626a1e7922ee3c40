/*
 * Checks packed Ogg Vorbis bytes and unpacks them to 16-bit samples. FromBytes opens a
 * VorbisReader just to test the format and take the length, and the clip keeps the packed bytes;
 * Decode opens a fresh reader each time, so calls share no decoding state. The library sees the
 * bytes as a file through the Read, Seek and Tell callbacks, which work on one position.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/data/asset_store.h"

namespace engine {
namespace {

constexpr long kHighestRate = 96000;

/// Reads a Vorbis stream out of bytes in memory.
class VorbisReader {
 public:
  explicit VorbisReader(std::string_view bytes) : bytes(bytes) {
    // The library keeps this reader's address for its callbacks, which is why a reader cannot be
    // copied. It gets no close callback, as the bytes belong to the caller.
    isOpen = ov_open_callbacks(this, &file, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0;
  }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;
  ~VorbisReader() {
    if (isOpen) ov_clear(&file);
  }

  /// A chain of streams is refused: its format could change half-way.
  bool IsPlayable() {
    return isOpen && ov_streams(&file) == 1 && Format().channels <= 2 && Format().rate <= kHighestRate &&
           Length() > 0 && Length() <= AudioClip::kLongestSeconds;
  }

  double Length() { return ov_time_total(&file, -1); }

  Samples ReadAll() {
    Samples samples{static_cast<int>(Format().rate), Format().channels};
    samples.values.resize(ov_pcm_total(&file, -1) * samples.channels);
    char* const start = reinterpret_cast<char*>(samples.values.data());
    // The size fits an int because IsPlayable bounds the clip: 600 s of stereo at 96000 a second
    // is 230,400,000 bytes.
    const int size = static_cast<int>(samples.values.size() * sizeof(int16_t));
    constexpr bool kBigEndian = std::endian::native == std::endian::big, kSigned = true;
    ov_raw_seek(&file, 0);  // Opening a film may have read past the start of its sound.
    for (int filled = 0; filled < size;) {
      const long got = ov_read(&file, start + filled, size - filled, kBigEndian, sizeof(int16_t), kSigned, nullptr);
      // An error or an early end leaves the remaining values at zero, which is silence.
      if (got <= 0) break;
      filled += static_cast<int>(got);
    }
    return samples;
  }

 private:
  const vorbis_info& Format() { return *ov_info(&file, -1); }

  static size_t Read(void* into, size_t size, size_t count, void* self) {
    auto& reader = *static_cast<VorbisReader*>(self);
    const size_t copied = reader.bytes.copy(static_cast<char*>(into), size * count, reader.position);
    reader.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& reader = *static_cast<VorbisReader*>(self);
    const size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.position : reader.bytes.size();
    // The sum is unsigned, so seeking to before the start wraps to a huge number and is refused as
    // well: from 10, an offset of -20 fails, while from 100 it gives 80. Read relies on the
    // position staying within the bytes, since copy throws beyond them.
    if (base + offset > reader.bytes.size()) return -1;
    reader.position = base + offset;
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<VorbisReader*>(self)->position); }

  std::string_view bytes;
  size_t position = 0;
  OggVorbis_File file{};
  bool isOpen = false;
};

}  // namespace

AudioClip AudioClip::Load(AssetStore& assets, std::string_view name) {
  const std::string file = fmt::format("{}.ogg", name);
  std::optional<AudioClip> clip = FromBytes(std::string(name), std::make_shared<std::string>(assets.ReadFile(file)));
  if (!clip) {
    throw DataError(fmt::format("'{}' cannot be played; save it as mono or stereo Ogg Vorbis of at most {} s", file,
                                kLongestSeconds));
  }
  return *clip;
}

std::optional<AudioClip> AudioClip::FromBytes(std::string name, std::shared_ptr<const std::string> bytes) {
  VorbisReader reader(*bytes);
  if (!reader.IsPlayable()) return std::nullopt;
  return AudioClip({std::move(name), std::move(bytes), static_cast<float>(reader.Length())});
}

Samples AudioClip::Decode() const { return VorbisReader(*data->bytes).ReadAll(); }

}  // namespace engine

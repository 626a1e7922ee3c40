#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/samples.h"

namespace engine {

class AssetStore;

/// A mono or stereo Ogg Vorbis recording. It stays packed until someone wants to hear it. Copies share their bytes.
class AudioClip {
 public:
  static constexpr int kLongestSeconds = 600;

  /// The asset "sounds/money" is the file sounds/money.ogg. Throws a DataError.
  static AudioClip Load(AssetStore& assets, std::string_view name);

  /// The bytes may come from anywhere, a film among others. Empty when they hold no sound that can be played.
  static std::optional<AudioClip> FromBytes(std::string name, std::shared_ptr<const std::string> bytes);

  const std::string& Name() const { return data->name; }

  /// Seconds, at pitch 1.
  float Length() const { return data->length; }

  /// Unpacks as far as the recording is whole. Any thread may call it.
  Samples Decode() const;

  /// Whether this is the last copy: what a cache asks before it lets go.
  bool IsLastCopy() const { return data.use_count() == 1; }

  friend bool operator==(const AudioClip&, const AudioClip&) = default;

 private:
  struct Data {
    std::string name;
    std::shared_ptr<const std::string> bytes;
    float length = 0;
  };

  explicit AudioClip(Data data) : data(std::make_shared<Data>(std::move(data))) {}

  std::shared_ptr<const Data> data;
};

}  // namespace engine

/*
 * Plays clips through OpenAL on a fixed set of channels, each with one source. Start finds an
 * available channel, has the clip unpacked and uploaded to a buffer if it is new, and returns the
 * channel's index; the caller steers it by that index until it gives it back with Cut or
 * LetRingOut. Buffers are shared between channels and kept for later plays, and those whose clip
 * nobody else holds are dropped when a new clip arrives. Open returns null when there is no output
 * to play on.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <future>
#include <list>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kChannels = 48;

/// A clip on its way into the sound card, or there already.
struct Buffer {
  AudioClip clip;
  // Valid until Upload takes the result, so it also tells whether the buffer has yet to be filled.
  std::future<Samples> unpacking;
  ALuint name = 0;
};

struct Channel {
  // Held belongs to a voice, Free may be taken at once, and RingingOut may be taken when its
  // source has stopped by itself.
  enum class Use { Free, Held, RingingOut };

  ALuint source = 0;
  Use use = Use::Free;
};

ALint Ask(ALuint source, ALenum what) {
  ALint answer = 0;
  alGetSourcei(source, what, &answer);
  return answer;
}

bool IsAvailable(const Channel& channel) {
  if (channel.use == Channel::Use::RingingOut) return Ask(channel.source, AL_SOURCE_STATE) == AL_STOPPED;
  return channel.use == Channel::Use::Free;
}

ALCcontext* CreateContext(ALCdevice* device, AudioOutput output) {
  // The limiter keeps a heap of effects from clipping.
  std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (output == AudioOutput::Loopback) {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, Speakers::kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
  }
  attributes.push_back(0);
  return alcCreateContext(device, attributes.data());
}

}  // namespace

struct Speakers::State {
  ~State() {
    if (context) {
      // The sources go first, since OpenAL refuses to delete a buffer that a source still uses. A
      // buffer prepared but never played has the name 0, which is ignored.
      for (Channel& channel : channels) alDeleteSources(1, &channel.source);
      for (Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  Buffer& BufferOf(const AudioClip& clip, std::launch unpackWhen) {
    // Clips are equal when they share the same data, so copies find one buffer while a second load
    // of the same file gets its own.
    const auto known = std::ranges::find(buffers, clip, &Buffer::clip);
    if (known != buffers.end()) return *known;
    DropUnusedBuffers();
    return buffers.emplace_back(clip, std::async(unpackWhen, [clip] { return clip.Decode(); }));
  }

  ALuint Upload(const AudioClip& clip) {
    Buffer& buffer = BufferOf(clip, std::launch::deferred);
    if (buffer.unpacking.valid()) {
      // This waits for a clip that Prepare began on another thread; a deferred one is unpacked
      // right here.
      const Samples samples = buffer.unpacking.get();
      alGenBuffers(1, &buffer.name);
      alBufferData(buffer.name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                   static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
    }
    return buffer.name;
  }

  /// The sound tracks of films come and go.
  void DropUnusedBuffers() {
    buffers.remove_if([this](const Buffer& buffer) {
      if (!buffer.clip.IsLastCopy()) return false;
      for (const Channel& channel : channels) {
        if (static_cast<ALuint>(Ask(channel.source, AL_BUFFER)) != buffer.name) continue;
        // A channel may still ring out after its voice is gone. OpenAL will not change the buffer
        // of a playing source, so it is stopped first.
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
      }
      alDeleteBuffers(1, &buffer.name);
      return true;
    });
  }

  AudioOutput output = AudioOutput::Silent;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Channel, kChannels> channels;
  int lastTaken = 0;
  std::list<Buffer> buffers;
};

std::unique_ptr<Speakers> Speakers::Open(AudioOutput output) {
  if (output == AudioOutput::Silent) return nullptr;
  auto state = std::make_unique<State>();
  state->output = output;
  state->device = output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (state->device) state->context = CreateContext(state->device, output);
  if (!state->context || !alcMakeContextCurrent(state->context)) return nullptr;

  alDistanceModel(AL_NONE);  // The mixer has already put the distance into the volume.
  for (Channel& channel : state->channels) {
    alGenSources(1, &channel.source);
    // Positions count from the listener, as the mixer has already turned them into its view.
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Stereo clips keep their own left and right.
  }
  return std::unique_ptr<Speakers>(new Speakers(std::move(state)));
}

Speakers::Speakers(std::unique_ptr<State> state) : state(std::move(state)) {}
Speakers::~Speakers() = default;

void Speakers::Prepare(const AudioClip& clip) { state->BufferOf(clip, std::launch::async); }

// The channels are taken in turn, so that one that was just cut has time to fade.
std::optional<int> Speakers::Start(const AudioClip& clip, double from, const Controls& controls) {
  for (int step = 1; step <= kChannels; ++step) {
    // The search begins after the channel taken last and tries that one at the very end: from 47
    // it goes to 0, and on round to 47.
    const int index = (state->lastTaken + step) % kChannels;
    Channel& channel = state->channels[index];
    if (!IsAvailable(channel)) continue;
    channel.use = Channel::Use::Held;
    state->lastTaken = index;
    // A cut channel may still be playing silently, and its buffer can be changed only once it
    // stops.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(state->Upload(clip)));
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(from));
    Adjust(index, controls);
    alSourcePlay(channel.source);
    return index;
  }
  return std::nullopt;
}

void Speakers::Adjust(int channel, const Controls& controls) {
  const ALuint source = At(state->channels, channel).source;
  alSourcef(source, AL_GAIN, controls.volume);
  alSourcef(source, AL_PITCH, controls.pitch);
  alSourcei(source, AL_LOOPING, controls.loop);
  const Vec3 direction = controls.direction;
  alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);  // The sound card is right-handed.
}

// Stopping in the middle of a wave would click, whereas a change of volume is smoothed.
void Speakers::Cut(int channel) {
  Adjust(channel, {.volume = 0});
  At(state->channels, channel).use = Channel::Use::Free;
}

void Speakers::LetRingOut(int channel) {
  // A source that still looped would never stop, and its channel would never come free.
  alSourcei(At(state->channels, channel).source, AL_LOOPING, AL_FALSE);
  At(state->channels, channel).use = Channel::Use::RingingOut;
}

void Speakers::SetPaused(bool paused) {
  for (const Channel& channel : state->channels) {
    if (paused) {
      alSourcePause(channel.source);
    } else if (Ask(channel.source, AL_SOURCE_STATE) == AL_PAUSED) {
      // Only paused sources are resumed; playing a stopped one would start its sound again.
      alSourcePlay(channel.source);
    }
  }
}

Samples Speakers::Render(int countPerChannel) {
  if (state->output != AudioOutput::Loopback) throw InvalidOperation("only the loopback output can be rendered");
  Samples mix{.rate = kLoopbackRate, .channels = 2};
  // Each step holds a left and a right value: 800 a channel make 1600.
  mix.values.resize(static_cast<size_t>(countPerChannel) * mix.channels);
  alcRenderSamplesSOFT(state->device, mix.values.data(), countPerChannel);
  return mix;
}

}  // namespace engine

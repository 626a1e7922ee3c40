/*
 * Makes the film's sound track by repeating a decoded clip to the wanted length and scaling each
 * sample by the volume and the fades.
 */
#include "tools/film/music_bed.h"

#include <algorithm>
#include <cmath>

namespace film {
namespace {

constexpr double kFadeInSeconds = 0.8;
constexpr double kFadeOutSeconds = 2;

}  // namespace

engine::Samples MusicBed(const engine::AudioClip& music, double seconds, float volume) {
  const engine::Samples loop = music.Decode();
  engine::Samples bed{.rate = loop.rate, .channels = loop.channels};
  const size_t perChannel = loop.CountPerChannel();
  // An empty clip gives an empty bed; the modulo below would otherwise divide by zero.
  if (perChannel == 0) return bed;
  const auto count = static_cast<size_t>(seconds * loop.rate);
  bed.values.resize(count * loop.channels);
  for (size_t i = 0; i < count; ++i) {
    const double second = static_cast<double>(i) / loop.rate;
    // The smaller of the two fades counts. With volume 0.55, 0.4 s after the start the gain is
    // 0.275.
    const double gain =
        volume * std::clamp(std::min(second / kFadeInSeconds, (seconds - second) / kFadeOutSeconds), 0.0, 1.0);
    for (int channel = 0; channel < loop.channels; ++channel) {
      const double value = loop.values[(i % perChannel) * loop.channels + channel] * gain;
      bed.values[i * loop.channels + channel] = static_cast<int16_t>(std::lround(value));
    }
  }
  return bed;
}

}  // namespace film

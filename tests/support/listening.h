#pragma once

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace test {

/// Runs a game whose mixer has the loopback output, and gives what was heard meanwhile.
inline engine::Samples Listen(engine::World& world, double seconds) {
  engine::Samples heard{engine::Speakers::kLoopbackRate, 2};
  for (long frame = std::lround(seconds * engine::kFramesPerSecond); frame > 0; --frame) {
    world.RunFrame();
    const engine::Samples piece = world.Service<engine::Mixer>().RenderFrame();
    heard.values.insert(heard.values.end(), piece.values.begin(), piece.values.end());
  }
  return heard;
}

/// The root mean square of one channel, as a share of full scale.
inline double Loudness(const engine::Samples& samples, int channel = 0) {
  double sum = 0;
  for (size_t i = channel; i < samples.values.size(); i += samples.channels) sum += std::pow(samples.values[i], 2);
  return std::sqrt(sum / samples.CountPerChannel()) / 32768;
}

/// Below this is nothing but the sound card's dither.
inline constexpr double kSilence = 1e-4;

/// The pitch of a pure tone, from how often it rises through zero.
inline double Hertz(const engine::Samples& samples) {
  constexpr int kAboveDither = 8;
  int rises = 0;
  bool isLow = false;
  for (size_t i = 0; i < samples.values.size(); i += samples.channels) {
    if (std::abs(samples.values[i]) < kAboveDither) continue;
    rises += isLow && samples.values[i] > 0;
    isLow = samples.values[i] < 0;
  }
  return static_cast<double>(rises) * samples.rate / samples.CountPerChannel();
}

}  // namespace test

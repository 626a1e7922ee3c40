#pragma once

#include <cstdint>
#include <functional>

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr int kStepsPerSecond = 50;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Durations closer than this are the same: 0.1f is a little over six frames, and must not take seven.
inline constexpr double kTimeSlack = 1e-4;

/// A game's three times, in seconds: game time, which is scaled; real time, which is not; and the calendar.
class Clock {
 public:
  /// Turns the real time since the start into Unix milliseconds.
  using Calendar = std::function<int64_t(double realSeconds)>;

  /// A calendar that starts at a given moment and runs with the frames.
  static Calendar Simulated(int64_t startUnixMilliseconds);

  /// The machine's calendar.
  static Calendar System();

  explicit Clock(Calendar calendar) : calendar(std::move(calendar)) {}

  int64_t Frame() const { return frame; }
  double Now() const { return scaledFrames / kFramesPerSecond; }
  double RealNow() const { return static_cast<double>(frame) / kFramesPerSecond; }
  int64_t UnixMilliseconds() const { return calendar(RealNow()); }

  /// The game time of this frame. Its real time is always kFrameSeconds.
  float Delta() const { return delta; }

  float Scale() const { return scale; }

  /// From the next frame on. At 0, game time stands still.
  void SetScale(float newScale) { scale = newScale > 0 ? newScale : 0; }

  /// How far game time has run past the last physics step, as a share of a step.
  float StepShare() const { return static_cast<float>(Now() * kStepsPerSecond - static_cast<double>(steps)); }

  void BeginFrame();

  /// Whether another physics step is due in this frame; if so, it counts as taken.
  bool TakeStep();

 private:
  Calendar calendar;
  int64_t frame = 0;
  int64_t steps = 0;
  double scaledFrames = 0;  ///< Whole numbers at scale 1, so that hours of play add no rounding.
  float scale = 1;
  float delta = kFrameSeconds;
};

}  // namespace engine

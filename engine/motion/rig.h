#pragma once

#include <memory>
#include <vector>

#include "engine/data/actions.h"
#include "engine/scene/component.h"

namespace engine {

struct Clip;

/// Plays one clip at a time on one object: what ClipPlayer and Animator have in common. A property that an earlier clip
/// moved and the present one does not goes back to its rest value.
class Rig {
 public:
  Rig();
  ~Rig();

  /// Finds the clip's children, fields and methods below `root`, unless it has already. Throws a DataError.
  void Bind(const Clip& clip, Object& root);

  /// Makes a bound clip the present one, blending in from the present pose over `fadeSeconds`.
  void Begin(const Clip& clip, float fadeSeconds = 0);

  /// Poses the object a little later, and makes the calls on the way. `speed` scales the clip's time, not the fade's.
  void Advance(float seconds, float speed = 1);

  /// Poses the object at the present time.
  void Pose();

  /// Seconds since the clip began, across loops. Setting it calls nothing.
  double Time() const { return time; }
  void SetTime(double seconds);

  /// Time over the clip's length: 1 is the end of the first round.
  float NormalizedTime() const;

  /// A clip that does not loop has reached its end.
  bool IsFinished() const;

  /// Makes a running Advance stop short of its remaining calls.
  void Interrupt() { ++run; }

 private:
  struct Channel;
  struct Binding;

  size_t ChannelOf(const Clip& clip, size_t track, Object& root);
  void CallEvents(double from, double to);

  std::vector<Channel> channels;
  std::vector<std::unique_ptr<Binding>> bindings;
  const Binding* present = nullptr;
  double time = 0;
  float fadeLength = 0, fadeLeft = 0;
  uint32_t run = 0;
  bool isAtStart = false;  ///< An event at exactly `time` is still due.
  bool mustRest = false;   ///< The channels that the present clip leaves alone are not yet at rest.
};

}  // namespace engine

#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/motion/clip.h"
#include "engine/motion/playback.h"
#include "engine/motion/rig.h"

namespace engine {

/// Plays single clips on its object, as code asks. It stops when it is switched off.
class ClipPlayer : public Playback {
 public:
  /// Plays the present clip: from its start, or from a time set since it stopped. One that is playing goes on.
  void Play();

  /// Makes this the present clip and plays it from its start.
  void Play(Asset<Clip> newClip);

  /// Leaves the pose as it is, and rewinds.
  void Stop();

  bool IsPlaying() const { return isPlaying; }
  float Length() const { return clip->length; }

  /// 1 is the end of the clip's first round.
  float NormalizedTime() const { return rig.NormalizedTime(); }
  void SetNormalizedTime(float share);

  /// Poses the object as the present clip has it at that time, without playing or calling anything.
  void Sample(float seconds);

  float speed = 1;

  /// A clip that does not loop has played to its end.
  Event<> OnFinished;

 private:
  void OnBound() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  bool Advance(float seconds) override;

  OptionalAsset<Clip> clip;
  bool autoplay = false;  ///< Plays whenever it is switched on.
  Rig rig;
  bool isPlaying = false;

  BIND_BASE(Playback)
  BIND_FIELDS(clip, autoplay, speed)
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace engine {

class Film;
class Voice;

/// Plays a film, with its sound, on real time. It runs and ends the same whether or not anything shows its frames.
/// Switching it off pauses it.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  bool loop = false;
  bool playOnEnable = false;

  /// Stops, and takes another film.
  void SetClip(VideoClip newClip);

  /// Answers with OnPrepared or OnFailed in the next frame, even while the player is switched off.
  void Prepare();

  /// Goes on from where it is, or from the start once it has finished. It prepares first if it has to.
  void Play();
  void Pause();

  /// Rewinds and lets go of the film; the last picture stays.
  void Stop();

  bool IsPrepared() const { return film != nullptr; }
  bool IsPlaying() const { return film && wantsToPlay; }

  /// Seconds. The length is 0 until the film is prepared.
  double Time() const { return time; }
  double Length() const;
  void SetTime(double second);

  /// What shows now, unpacked by this call; of no size before the first frame.
  const Picture& Frame();

  /// Changes whenever Frame has unpacked a new picture.
  uint32_t FrameVersion() const { return frameVersion; }

  Event<> OnPrepared;
  Event<const std::string&> OnFailed;

  /// It has reached the end; each time round, if it loops.
  Event<> OnFinished;

 private:
  void OnBound() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Pause(); }

  void OpenFilm();
  void RestartSound();

  OptionalAsset<VideoClip> clip;
  float volume = 1;  ///< 0..1.

  VideoClip source;
  std::unique_ptr<Film> film;
  bool wantsToPlay = false;
  double time = 0;
  Ref<Voice> sound;
  Picture picture;
  int unpackedFrame = -1;
  uint32_t frameVersion = 0;

  BIND_FIELDS(clip, volume, loop, playOnEnable)
  BIND_METHODS(Play, Pause, Stop)
};

}  // namespace engine

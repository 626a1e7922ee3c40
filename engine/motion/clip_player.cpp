/*
 * Plays a single clip on its object by stepping the rig until the clip finishes or Stop is called.
 */
#include "engine/motion/clip_player.h"

namespace engine {

void ClipPlayer::OnBound() {
  if (!clip) return;
  rig.Bind(*clip, Self());
  rig.Begin(*clip);
}

void ClipPlayer::OnEnable() {
  // `isPlaying` outlasts a disable, so an interrupted clip goes on.
  if (isPlaying || (autoplay && clip)) Play();
}

void ClipPlayer::Play() {
  if (!clip) ThrowEmptyReference("Clip");
  // A clip stopped midway continues from there; only a finished one starts over.
  if (rig.IsFinished()) rig.SetTime(0);
  isPlaying = true;
  KeepAdvancing();
}

void ClipPlayer::Play(Asset<Clip> newClip) {
  rig.Bind(*newClip, Self());
  rig.Begin(*newClip);
  clip = newClip;
  Play();
}

void ClipPlayer::Stop() {
  isPlaying = false;
  rig.SetTime(0);
}

void ClipPlayer::SetNormalizedTime(float share) { rig.SetTime(share * clip->length); }

void ClipPlayer::Sample(float seconds) {
  const double before = rig.Time();
  rig.SetTime(seconds);
  rig.Pose();
  // Puts the time back, so that sampling a pose does not disturb playback.
  rig.SetTime(before);
}

bool ClipPlayer::Advance(float seconds) {
  if (isPlaying) rig.Advance(seconds, speed);
  if (isPlaying && rig.IsFinished()) {
    // Cleared before the event, so a listener may call Play again; the return value then keeps the
    // player advancing.
    isPlaying = false;
    OnFinished.Raise();
  }
  return isPlaying;
}

}  // namespace engine

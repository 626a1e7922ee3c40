/*
 * Keeps a film's clock, which both sound and picture follow. Prepare leaves the opening to the
 * Answers phase, where OpenFilm makes the film, takes up the kept time and raises the event.
 * OnFrame moves the time in fixed steps while the film plays, and SetTime starts the sound again
 * at the new place.
 */
#include "engine/video/video_player.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"
#include "engine/video/film.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnBound() {
  if (clip) source = *clip;
}

void VideoPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void VideoPlayer::SetClip(VideoClip newClip) {
  Stop();
  source = std::move(newClip);
}

void VideoPlayer::Prepare() { World::Current().On(Phase::Answers).AddOnce(this, &VideoPlayer::OpenFilm); }

void VideoPlayer::OpenFilm() {
  World::Current().On(Phase::Answers).Remove(this, &VideoPlayer::OpenFilm);
  if (!film) {
    OpenedFilm opened = source.bytes ? Film::Open(source.name, source.bytes) : OpenedFilm{.error = "there is no film"};
    if (!opened.film) {
      Stop();
      log::Warning("{}: {}", Self().Path(), opened.error);
      return Guarded(this, [&] { OnFailed.Raise(opened.error); });
    }
    film = std::move(opened.film);
    // The kept picture may be from an earlier film, so its number must not count for this one.
    unpackedFrame = -1;
    if (film->SoundTrack()) Service<Mixer>().Prepare(*film->SoundTrack());
    SetTime(time);
  }
  Guarded(this, [&] { OnPrepared.Raise(); });
}

void VideoPlayer::Play() {
  // The wish is noted before there is a film, so that SetTime in OpenFilm can start the sound.
  if (!IsLive() || std::exchange(wantsToPlay, true)) return;
  if (!film) return Prepare();
  SetTime(time < Length() ? time : 0);
}

void VideoPlayer::Pause() {
  wantsToPlay = false;
  RestartSound();
}

void VideoPlayer::Stop() {
  World::Current().On(Phase::Answers).Remove(this, &VideoPlayer::OpenFilm);
  Pause();
  film.reset();
  time = 0;
}

double VideoPlayer::Length() const { return film ? film->Length() : 0; }

void VideoPlayer::SetTime(double second) {
  time = second > 0 ? second : 0;
  if (film) time = std::min(time, Length());
  RestartSound();
}

void VideoPlayer::RestartSound() {
  Mixer& mixer = Service<Mixer>();
  mixer.Stop(sound);
  if (!IsPlaying() || !film->SoundTrack() || time >= film->SoundTrack()->Length()) return;
  sound = mixer.Play({*film->SoundTrack(), volume}, time);
}

void VideoPlayer::OnFrame() {
  if (!IsPlaying() || World::Current().IsPaused()) return;
  time += 1.0 / kFramesPerSecond;
  if (time < Length() - kTimeSlack) return;
  // Set before SetTime, because RestartSound asks IsPlaying whether to start the sound again.
  wantsToPlay = loop;
  SetTime(loop ? 0 : Length());
  OnFinished.Raise();
}

const Picture& VideoPlayer::Frame() {
  // Without a film nothing is due, so the last picture stays and the null film is not touched.
  const int due = film ? film->FrameAt(time + kTimeSlack) : unpackedFrame;
  if (std::exchange(unpackedFrame, due) != due) {
    film->Decode(due, picture);
    ++frameVersion;
  }
  return picture;
}

}  // namespace engine

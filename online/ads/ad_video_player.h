#pragma once

#include <memory>
#include <string>

#include "framework/timing/function_updater.h"
#include "online/ads/ad_types.h"

namespace engine {
class Sprite;
class VideoPlayer;
}  // namespace engine

namespace pelmora {

class AdsUIHandler;

/// Plays the advertisements of one kind: prepares a film of the game's or one from the web, with its picture, and
/// shows them on the ad screen, which all kinds share.
class AdVideoPlayer : public Tracked {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;

  /// Makes the shared screen under its own object the first time, and a film player of this kind.
  AdVideoPlayer(const EasyADManagerData& data, ShowADType type);
  ~AdVideoPlayer();

  /// Forgets the callbacks of the last load, and stops looping.
  void Reset();
  void SetClip(engine::VideoClip clip);
  void SetUrl(std::string url);

  /// Reports on the callbacks once the film and its picture are both ready.
  void Prepare(Callback<> onSuccess, Callback<> onFailure);

  /// Plays from the start; `onUserWatchedTheVideo` once the film has run its length.
  void Play(Callback<> onUserWatchedTheVideo);

  bool IsPrepared() const;
  bool IsPlaying() const;
  void ShowVideoObject(bool shown);

  ShowADType Type;
  Picture LocalPhoto;
  std::string PhotoUrl;

 private:
  void OnPrepared();
  void OnFailed(const std::string& error);
  void OnVideoDownloaded(const std::string& bytes, bool success);
  void OnPhotoLoaded(Picture picture);
  void ReportSuccess();
  void ReportFailure();
  void OnCancel();

  Ref<engine::VideoPlayer> source;
  Picture _sprite;
  std::string videoUrl;
  Callback<> OnAdLoadedSuccess, OnAdLoadedFailure, OnUserWatchedTheVideo;
  float sourceLength = 0;
  bool photoPending = false;
  FrameFunction watchedTimer;
  int64_t videoDownload = 0;
};

}  // namespace pelmora

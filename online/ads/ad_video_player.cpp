/*
 * Prepares a film with its picture and plays it on a screen that all players share. `Prepare`
 * starts the two separately: `OnPrepared` holds success back while a picture is pending, and
 * `OnPhotoLoaded` then reports it if the film is prepared. `Play` hands film, length and picture
 * to the screen and starts a timer, whose end counts as the film having been watched. The screen's
 * close button comes back as `OnCancel`.
 */
#include "online/ads/ad_video_player.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/video/video_player.h"
#include "framework/device/web_picture.h"
#include "online/ads/ads_ui_handler.h"
#include "online/ads/url_photo_request.h"
#include "platform/http/http_client.h"

namespace pelmora {
namespace {

/// What all kinds share, made with the first player of the game and kept across scenes.
struct SharedScreen {
  Ref<Object> parent;
  Ref<AdsUIHandler> adsUIHandler;
};

PerGame<SharedScreen> shared;

}  // namespace

AdVideoPlayer::AdVideoPlayer(const EasyADManagerData& data, ShowADType type) : Type(type) {
  // Only the first player builds the screen; later ones, in other scenes too, find the parent set
  // and use it again. It stays hidden until `Activate`.
  if (!shared->parent) {
    Object& parent = engine::World::Current().Root().AddChild("Ads_Video Player");
    parent.KeepAcrossScenes();
    shared->parent = parent;
    shared->adsUIHandler = data.adsUITemplate.Create<AdsUIHandler>(parent);
    shared->adsUIHandler->Self().SetActive(false);
  }
  shared->adsUIHandler->OnCancelClicked.Add(this, &AdVideoPlayer::OnCancel);
  Object& player = data.videoPlayerTemplate.Create(*shared->parent);
  player.name += fmt::format("_ {}", EnumName(type));
  source = player.Get<engine::VideoPlayer>();
  source->OnPrepared.Add(this, &AdVideoPlayer::OnPrepared);
  source->OnFailed.Add(this, &AdVideoPlayer::OnFailed);
}

AdVideoPlayer::~AdVideoPlayer() {
  if (videoDownload) Service<platform::HttpClient>().Cancel(videoDownload);
  FunctionTimer::Remove(watchedTimer);
}

void AdVideoPlayer::Reset() {
  source->loop = false;
  source->playOnEnable = false;
  OnAdLoadedSuccess = nullptr;
  OnAdLoadedFailure = nullptr;
  OnUserWatchedTheVideo = nullptr;
}

void AdVideoPlayer::SetClip(engine::VideoClip clip) {
  // An empty address is what makes `Prepare` take the clip set here instead of downloading one.
  videoUrl.clear();
  source->SetClip(std::move(clip));
}

void AdVideoPlayer::SetUrl(std::string url) { videoUrl = std::move(url); }

bool AdVideoPlayer::IsPrepared() const { return source->IsPrepared(); }
bool AdVideoPlayer::IsPlaying() const { return source->IsPlaying(); }
void AdVideoPlayer::ShowVideoObject(bool shown) { source->Self().SetActive(shown); }

void AdVideoPlayer::Prepare(Callback<> onSuccess, Callback<> onFailure) {
  OnAdLoadedSuccess = std::move(onSuccess);
  OnAdLoadedFailure = std::move(onFailure);
  if (LocalPhoto) _sprite = LocalPhoto;
  // Set before anything is started, so that `OnPrepared` already knows a picture is awaited,
  // however early it comes.
  photoPending = !PhotoUrl.empty();
  if (photoPending) {
    URLPhotoRequest::DownloadImageFromURL(PhotoUrl, {this, &AdVideoPlayer::OnPhotoLoaded},
                                          {this, &AdVideoPlayer::ReportFailure});
  }
  if (videoUrl.empty()) {
    source->Prepare();
    return;
  }
  // A film from the web is fetched whole before it is played.
  platform::HttpClient& http = Service<platform::HttpClient>();
  // A new load replaces a download still under way; otherwise the older film could arrive later
  // and take the place of the new one.
  if (videoDownload) http.Cancel(videoDownload);
  videoDownload = http.Send(WebPictures::Request(videoUrl), {this, [this](const platform::HttpResponse& response) {
                                                               // Zero means that no download is running, so neither
                                                               // a later `Prepare` nor the destructor cancels one
                                                               // that has ended.
                                                               videoDownload = 0;
                                                               OnVideoDownloaded(response.body, response.IsSuccess());
                                                             }});
}

void AdVideoPlayer::OnVideoDownloaded(const std::string& bytes, bool success) {
  if (!success) {
    engine::log::Warning("The advertisement's film did not come from {}", videoUrl);
    return ReportFailure();
  }
  source->SetClip(engine::VideoClip::FromBytes(videoUrl, bytes));
  source->Prepare();
}

void AdVideoPlayer::OnPhotoLoaded(Picture picture) {
  photoPending = false;
  _sprite = std::move(picture);
  if (source->IsPrepared()) ReportSuccess();
}

void AdVideoPlayer::OnPrepared() {
  // With a picture on its way, its arrival reports.
  if (photoPending) return;
  ReportSuccess();
}

void AdVideoPlayer::ReportSuccess() {
  // The length is read once the film is prepared, and `Play` uses it for both the countdown and
  // the watched timer.
  sourceLength = static_cast<float>(source->Length());
  OnAdLoadedSuccess();
}

void AdVideoPlayer::OnFailed(const std::string& error) {
  engine::log::Warning("The advertisement's film cannot be played: {}", error);
  ReportFailure();
}

void AdVideoPlayer::ReportFailure() { OnAdLoadedFailure(); }

void AdVideoPlayer::Play(Callback<> onUserWatchedTheVideo) {
  if (!_sprite) {
    engine::log::Warning("Couldn't play the video - please assign a photo or load it from a url...");
    return;
  }
  AdsUIHandler& screen = *shared->adsUIHandler;
  screen.Activate(Type, sourceLength, _sprite, source);
  // The share still to play, cut to a whole number: in a film of 20 s, 5 s in gives 75, and 5.1 s
  // in gives 74 from 74.5. The screen can outlive the player, hence the test of the reference, and
  // a length of zero gives 0 instead of a division by it.
  screen.DrivePercentage([player = source, length = sourceLength] {
    if (!player || length <= 0) return 0;
    return static_cast<int>(std::trunc((1.0 - player->Time() / length) * 100.0));
  });
  source->SetTime(0);
  source->Play();
  OnUserWatchedTheVideo = std::move(onUserWatchedTheVideo);
  // A timer left from an earlier showing would otherwise report this film as watched too soon.
  FunctionTimer::Remove(watchedTimer);
  watchedTimer = FunctionTimer::Create({this, [this] { OnUserWatchedTheVideo(); }}, sourceLength);
}

// Each player listens to the one screen, so closing it reaches them all. With the timer gone, a
// film closed early does not count as watched.
void AdVideoPlayer::OnCancel() {
  source->Pause();
  FunctionTimer::Remove(watchedTimer);
  Reset();
}

}  // namespace pelmora

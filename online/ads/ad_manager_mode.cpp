/*
 * Turns the advertisement lists into one loaded and shown film. A subclass picks an entry of the
 * data, stores it as the current choice and hands over to the base `LoadAd`, which feeds that
 * choice to the player of the requested kind and prepares it. `ShowAD` looks the same player up
 * again and plays it. Players are made at their first load and then kept, so a kind must be loaded
 * before it can be shown.
 */
#include "online/ads/ad_manager_mode.h"

#include <algorithm>

#include "engine/core/random.h"

namespace pelmora {
namespace {

/// A load from an empty list can only fail.
bool RefuseEmpty(int count, const Callback<>& onFailure) {
  // When the list is empty, `onFailure` runs at once, before the caller's `LoadAd` returns.
  if (count > 0) return false;
  engine::log::Warning("There is no advertisement to load");
  onFailure();
  return true;
}

}  // namespace

// Only a reference to the data is kept, so the data must outlive the manager.
ADManagerMode::ADManagerMode(const EasyADManagerData& data) : data(data) {}

ADManagerMode::~ADManagerMode() = default;

// At most one of the two sources is set: choosing a clip drops the web address, and `SetUrlVideo`
// does the reverse.
void ADManagerMode::SetVideoClip(const EasyADManagerData::AdVideoData& clip) {
  _videoClip = clip;
  _urlVideo.reset();
}

void ADManagerMode::SetUrlVideo(const EasyADManagerData::AdURLData& url) {
  _urlVideo = url;
  _videoClip.reset();
}

void ADManagerMode::ClearChoice() {
  _videoClip.reset();
  _urlVideo.reset();
}

// There is one player for each kind. They are held by pointer, so the returned reference stays
// good when the vector grows.
AdVideoPlayer& ADManagerMode::PlayerOf(ShowADType type) {
  for (const std::unique_ptr<AdVideoPlayer>& player : videoPlayers) {
    if (player->Type == type) return *player;
  }
  return *videoPlayers.emplace_back(std::make_unique<AdVideoPlayer>(data, type));
}

void ADManagerMode::LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) {
  AdVideoPlayer& player = PlayerOf(showADType);
  player.Reset();
  if (player.IsPlaying()) {
    engine::log::Info("Couldn't load Ad - please wait till the current video playing is ended up...");
    return;
  }
  if (_videoClip) {
    player.SetClip(*_videoClip->video);
    // The sprite still belongs to its asset, so the shared pointer gets a deleter that does
    // nothing; a normal one would destroy the asset's sprite with the last copy.
    if (_videoClip->photo) player.LocalPhoto = {_videoClip->photo.Get(), [](const engine::Sprite*) {}};
  } else if (_urlVideo) {
    player.SetUrl(_urlVideo->url);
    if (!_urlVideo->photoUrl.empty()) player.PhotoUrl = _urlVideo->photoUrl;
  }
  player.Prepare(std::move(onSuccess), std::move(onFailure));
}

bool ADManagerMode::IsAnyLoaded() const {
  return std::ranges::any_of(videoPlayers, [](const auto& player) { return player->IsPrepared(); });
}

bool ADManagerMode::ShowAD(ShowADType type, Callback<> onUserWatchedTheVideo) {
  // The screen is common to all kinds, so a film playing on any player holds back every other.
  if (std::ranges::any_of(videoPlayers, [](const auto& player) { return player->IsPlaying(); })) {
    engine::log::Warning("Couldn't play the video - Wait till the current video playing is ended up...");
    return false;
  }
  AdVideoPlayer* shown = nullptr;
  for (const std::unique_ptr<AdVideoPlayer>& player : videoPlayers) {
    if (player->Type == type) {
      shown = player.get();
      break;
    }
  }
  if (!shown) {
    engine::log::Warning("Couldn't find any video to play - please load the video at first.");
    return false;
  }
  shown->ShowVideoObject(true);
  if (!_videoClip && !_urlVideo) {
    engine::log::Warning("No video clip or photo found to play!");
    return false;
  }
  for (const std::unique_ptr<AdVideoPlayer>& player : videoPlayers) {
    if (player.get() != shown) player->ShowVideoObject(false);
  }
  shown->Play(std::move(onUserWatchedTheVideo));
  return true;
}

void OrderedADManager::LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) {
  if (RefuseEmpty(VideoClipsCount(), onFailure)) return;
  SetVideoClip(data.videos[static_cast<size_t>(i)]);
  // The index moves on whatever comes of this load. With three films it goes 0, 1, 2, and then
  // `SetI(3)` takes it back to 0.
  SetI(i + 1);
  ADManagerMode::LoadAd(showADType, std::move(onSuccess), std::move(onFailure));
}

void RandomADManager::LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) {
  if (RefuseEmpty(VideoClipsCount(), onFailure)) return;
  // Each load draws anew, so the same film may come twice in a row.
  SetVideoClip(data.videos[static_cast<size_t>(Random().Range(0, VideoClipsCount()))]);
  ADManagerMode::LoadAd(showADType, std::move(onSuccess), std::move(onFailure));
}

void URLADManager::LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) {
  if (RefuseEmpty(UrlsCount(), onFailure)) return;
  SetUrlVideo(data.videoUrls[static_cast<size_t>(Random().Range(0, UrlsCount()))]);
  ADManagerMode::LoadAd(showADType, std::move(onSuccess), std::move(onFailure));
}

}  // namespace pelmora

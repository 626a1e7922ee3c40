#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "online/ads/ad_video_player.h"

namespace pelmora {

/// Chooses which advertisement to load, and loads and shows it on the player of its kind.
class ADManagerMode {
 public:
  explicit ADManagerMode(const EasyADManagerData& data);
  virtual ~ADManagerMode();

  /// Chooses, then loads on the player of that kind.
  virtual void LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure);

  /// False, with a warning, when nothing can be shown now.
  bool ShowAD(ShowADType type, Callback<> onUserWatchedTheVideo);

  /// Any player has a film ready, whatever its kind.
  bool IsAnyLoaded() const;

  int VideoClipsCount() const { return Count(data.videos); }
  int UrlsCount() const { return Count(data.videoUrls); }

 protected:
  void SetVideoClip(const EasyADManagerData::AdVideoData& clip);
  void SetUrlVideo(const EasyADManagerData::AdURLData& url);
  void ClearChoice();

  const EasyADManagerData& data;

 private:
  AdVideoPlayer& PlayerOf(ShowADType type);

  std::vector<std::unique_ptr<AdVideoPlayer>> videoPlayers;
  std::optional<EasyADManagerData::AdVideoData> _videoClip;
  std::optional<EasyADManagerData::AdURLData> _urlVideo;
};

/// The game's own films, one after the other.
class OrderedADManager : public ADManagerMode {
 public:
  using ADManagerMode::ADManagerMode;

  void LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) override;

  int I() const { return i; }
  void SetI(int value) { i = value >= VideoClipsCount() ? 0 : value; }

 private:
  int i = 0;
};

/// The game's own films, in no order.
class RandomADManager : public ADManagerMode {
 public:
  using ADManagerMode::ADManagerMode;

  void LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) override;
};

/// Films on the web, in no order.
class URLADManager : public ADManagerMode {
 public:
  using ADManagerMode::ADManagerMode;

  void LoadAd(ShowADType showADType, Callback<> onSuccess, Callback<> onFailure) override;
};

}  // namespace pelmora

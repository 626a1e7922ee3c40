#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/video/video_clip.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// How the next advertisement is chosen.
enum class ShowADMode { Ordered = 0, Random = 1, URL = 2 };

/// Rewarded ads are watched for a reward; an interstitial may be closed after a few seconds.
enum class ShowADType : uint8_t { Rewarded = 0, Interstitial = 1 };

enum class SourceType { Local = 0, URL = 1 };

/// The advertisements of our own that the game can show, and how they are laid out.
struct EasyADManagerData {
  /// A film of the game's, and the picture that follows it.
  struct AdVideoData {
    Asset<engine::VideoClip> video;
    OptionalAsset<engine::Sprite> photo;

    BIND_FIELDS(video, photo)
  };

  /// A film on the web, and the address of the picture that follows it (empty for none).
  struct AdURLData {
    std::string url;
    std::string photoUrl;

    BIND_FIELDS(url, photoUrl)
  };

  Template videoPlayerTemplate;  ///< Carries an engine VideoPlayer.
  Template adsUITemplate;        ///< Carries an AdsUIHandler.
  ShowADMode showADMode = ShowADMode::Ordered;
  std::vector<AdVideoData> videos;
  std::vector<AdURLData> videoUrls;

  BIND_FIELDS(videoPlayerTemplate, adsUITemplate, showADMode, videos, videoUrls)
};

}  // namespace pelmora

#pragma once

#include <memory>
#include <string>

#include "framework/vocabulary.h"

namespace engine {
class Sprite;
}

namespace pelmora {

/// Downloads the picture that follows an advertisement. Each download answers with its own result; the last one
/// started is the one whose end IsDownloadDone reports.
class URLPhotoRequest {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;

  static void DownloadImageFromURL(const std::string& url, Callback<Picture> onSuccess, Callback<> onFailure);

  /// The last download started has ended.
  static bool IsDownloadDone();
};

}  // namespace pelmora

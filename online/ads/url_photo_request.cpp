/*
 * Passes each picture download to `WebPictures` and its result to that download's own callbacks,
 * while a running number tells which was started last.
 */
#include "online/ads/url_photo_request.h"

#include "framework/device/web_picture.h"

namespace pelmora {
namespace {

/// The last download of the game, by its number, and whether it has ended.
struct LastRequest {
  int number = 0;
  bool done = false;
};

PerGame<LastRequest> last;

}  // namespace

void URLPhotoRequest::DownloadImageFromURL(const std::string& url, Callback<Picture> onSuccess, Callback<> onFailure) {
  const int number = ++last->number;
  last->done = false;
  WebPictures& pictures = Service<WebPictures>();
  pictures.Download(url, {&pictures, [number, onSuccess, onFailure](const WebPicture& picture) {
                            // If download 1 ends after 2 has started, the numbers differ and
                            // `done` stays as it is for 2, yet the callbacks of 1 still run. A
                            // failure counts as an end too.
                            if (number == last->number) last->done = true;
                            if (picture.sprite) {
                              onSuccess(picture.sprite);
                            } else {
                              engine::log::Warning("The advertisement's picture did not come: {}", picture.error);
                              onFailure();
                            }
                          }});
}

bool URLPhotoRequest::IsDownloadDone() { return last->number > 0 && last->done; }

}  // namespace pelmora

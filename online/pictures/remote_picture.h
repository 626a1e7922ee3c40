#pragma once

#include <optional>

#include "framework/device/web_picture.h"
#include "framework/vocabulary.h"

namespace engine {
class Image;
}

namespace pelmora {

/// One picture of a list row or panel that comes from the web: it goes into the image when it arrives, the picture
/// object shows and the loading mark hides; a picture that does not come leaves the mark, with the reason in the log.
class RemotePicture {
 public:
  RemotePicture() = default;
  RemotePicture(const RemotePicture&) = delete;
  RemotePicture& operator=(const RemotePicture&) = delete;
  ~RemotePicture() { Cancel(); }

  /// Replaces any download under way. `shown` and `loading` may be empty.
  void Load(const Tracked& owner, const std::string& address, Ref<engine::Image> image, OptionalRef<Object> shown,
            OptionalRef<Object> loading);
  void Cancel();

 private:
  std::optional<WebPictures::RequestId> download;
};

}  // namespace pelmora

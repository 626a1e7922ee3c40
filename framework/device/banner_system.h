#pragma once

#include "framework/device/web_picture.h"

namespace engine {
class Image;
}

namespace pelmora {

/// Shows the picture at the banner address of the settings, fetched anew each time it is switched on.
class BannerSystem : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDownloaded(const WebPicture& picture);

  Ref<Object> banner;  ///< Shown once the picture has come.
  Ref<engine::Image> textureImage;
  std::optional<WebPictures::RequestId> download;

  BIND_FIELDS(banner, textureImage)
};

}  // namespace pelmora

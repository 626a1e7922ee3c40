#include "framework/device/banner_system.h"

#include "engine/ui/image.h"
#include "platform/device.h"

namespace pelmora {

void BannerSystem::OnEnable() {
  banner->SetActive(false);
  download = Service<WebPictures>().Download(Service<platform::Device>().settings.bannerAddress,
                                             {this, &BannerSystem::OnDownloaded});
}

void BannerSystem::OnDisable() {
  // A picture that came after the banner was put away would show it by itself.
  if (download) Service<WebPictures>().Cancel(*std::exchange(download, std::nullopt));
}

void BannerSystem::OnDownloaded(const WebPicture& picture) {
  download.reset();
  if (!picture.sprite) {
    log::Warning("Error: {}", picture.error);
    return;
  }
  textureImage->SetSprite(picture.sprite);
  banner->SetActive(true);
}

}  // namespace pelmora

/*
 * Keeps at most one download under way: Load cancels the earlier one, and the stored request id is
 * cleared when an answer arrives or Cancel runs.
 */
#include "online/pictures/remote_picture.h"

#include "engine/ui/image.h"

namespace pelmora {

void RemotePicture::Load(const Tracked& owner, const std::string& address, Ref<engine::Image> image,
                         OptionalRef<Object> shown, OptionalRef<Object> loading) {
  Cancel();
  const auto arrived = [this, address, image, shown, loading](const WebPicture& picture) {
    // The request is over even when it failed, so a later Cancel must not name it.
    download.reset();
    if (!picture.sprite) {
      log::Warning("Error: {}, {}", picture.error, address);
      return;
    }
    image->SetSprite(picture.sprite);
    if (shown) shown->SetActive(true);
    if (loading) loading->SetActive(false);
  };
  download = Service<WebPictures>().Download(address, {&owner, arrived});
}

void RemotePicture::Cancel() {
  if (download) Service<WebPictures>().Cancel(*std::exchange(download, std::nullopt));
}

}  // namespace pelmora

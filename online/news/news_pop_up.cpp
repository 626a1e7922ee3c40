/*
 * Fills the pop-up from one item and keeps a copy, from which the action button later takes its
 * link. An item without a full banner hides the picture area and starts no download.
 */
#include "online/news/news_pop_up.h"

#include "engine/ui/label.h"
#include "framework/device/keslin_android_helper.h"

namespace pelmora {

void NewsPopUp::Open(const NewsItem& item) {
  currentNewsItem = item;
  popUpObject->SetActive(true);
  titleText->SetText(item.title);
  okButtonObject->SetActive(!item.actionLink.empty());
  okButtonText->SetText(item.actionText);
  descriptionText->SetText(item.description);
  if (item.banner_full.empty()) {
    thumbnailObject->SetActive(false);
    return;
  }
  // Hidden until the new picture arrives, so that an earlier item's picture is not seen meanwhile.
  thumbnailImageObject->SetActive(false);
  thumbnailObject->SetActive(true);
  thumbnailLoadingObject->SetActive(true);
  picture.Load(*this, item.banner_full, thumbnailImage, thumbnailImageObject, thumbnailLoadingObject);
}

void NewsPopUp::OnClickOk() { KeslinAndroidHelper::instance->OpenWebPage(currentNewsItem.actionLink); }

}  // namespace pelmora

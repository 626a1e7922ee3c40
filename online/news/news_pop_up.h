#pragma once

#include "framework/vocabulary.h"
#include "online/pictures/remote_picture.h"
#include "online/server/community_answers.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// Shows one news item over the game when it is new to this device, with its large picture and action button.
class NewsPopUp : public Component {
 public:
  void Open(const NewsItem& item);
  void OnClickOk();
  void OnClickClose() { popUpObject->SetActive(false); }

  bool IsOpen() const { return popUpObject->IsActive(); }

 private:
  void OnWake() override { popUpObject->SetActive(false); }

  Ref<Object> popUpObject;
  Ref<engine::Label> titleText;
  Ref<engine::Label> descriptionText;
  Ref<engine::Image> thumbnailImage;
  Ref<Object> thumbnailObject;
  Ref<Object> thumbnailImageObject;
  Ref<Object> thumbnailLoadingObject;
  Ref<Object> okButtonObject;
  Ref<engine::Label> okButtonText;
  NewsItem currentNewsItem;
  RemotePicture picture;

  BIND_FIELDS(popUpObject, titleText, descriptionText, thumbnailImage, thumbnailObject, thumbnailImageObject,
              thumbnailLoadingObject, okButtonObject, okButtonText)
  BIND_METHODS(OnClickOk, OnClickClose)
};

}  // namespace pelmora

#pragma once

#include <string>
#include <string_view>
#include "framework/vocabulary.h"

#include "online/pictures/remote_picture.h"
#include "online/server/community_answers.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One row of the news dialog: a title, a picture, and a text that a long item folds into a summary with a more
/// button, and the action button that opens the item's link.
class NewsItemReference : public Component {
 public:
  /// A description longer than this many UTF-16 units opens folded.
  static constexpr int kFoldLength = 70;

  /// The length of a text as UTF-16 counts it: characters beyond the basic plane take two units.
  static int Utf16Length(std::string_view utf8);

  /// The start of a long description, cut after a whole word, for the folded row.
  static std::string Summary(std::string_view description);

  void Initialize(const NewsItem& item, bool isNew);
  void Open();
  void Close();

  void OnClickNews();
  void OnClickOk();

  bool IsOpen() const { return open; }

  Event<> OnClick;

 private:
  /// The line of buttons takes room only while one of them shows.
  void FitButtons();

  Ref<Object> newNewsObject;
  Ref<Object> thumbnailLoadingObject;
  Ref<Object> thumbnailImageObject;
  Ref<engine::Image> thumbnailImage;
  Ref<engine::Label> titleText;
  Ref<engine::Label> descriptionText;
  Ref<Object> thumbnailObject;
  Ref<Object> descriptionObject;
  Ref<Object> okButtonObject;
  Ref<Object> moreButtonObject;
  Ref<engine::Label> okButtonText;
  Ref<Object> summaryDescriptionObject;
  Ref<engine::Label> summaryDescriptionText;
  bool open = false;
  NewsItem currentNewsItem;
  RemotePicture picture;

  BIND_FIELDS(newNewsObject, thumbnailLoadingObject, thumbnailImageObject, thumbnailImage, titleText, descriptionText,
              thumbnailObject, descriptionObject, okButtonObject, moreButtonObject, okButtonText,
              summaryDescriptionObject, summaryDescriptionText)
  BIND_METHODS(OnClickNews, OnClickOk)
};

}  // namespace pelmora

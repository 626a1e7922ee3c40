#pragma once

#include <vector>
#include "framework/vocabulary.h"

#include "online/server/community_answers.h"

namespace engine {
class ScrollView;
}

namespace pelmora {

class NewContentSizeFitter;
class NewsItemReference;

/// The news list: one row for each item, the newest marked, opened from the heads-up news button.
class NewsDialog : public Component {
 public:
  void OpenDialog(const std::vector<NewsItem>& items, int lastNewsId);
  void CloseDialog();

  /// A row folded or unfolded: the list lays itself out again.
  void OnClickItem();

  bool IsOpen = false;

  const std::vector<Ref<NewsItemReference>>& Rows() const { return newsItemReferences; }

 private:
  void OnWake() override { dialogObject->SetActive(false); }

  Ref<Object> dialogObject;
  Ref<Object> parentItem;
  Template itemTemplate;
  Ref<Object> warningNoNews;
  Ref<engine::ScrollView> scrollbar;
  OptionalRef<NewContentSizeFitter> contentFitter;
  std::vector<Ref<NewsItemReference>> newsItemReferences;

  BIND_FIELDS(dialogObject, parentItem, itemTemplate, warningNoNews, scrollbar, contentFitter)
  BIND_METHODS(CloseDialog)
};

}  // namespace pelmora

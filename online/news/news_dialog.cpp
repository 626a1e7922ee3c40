/*
 * Builds the rows afresh from the template at each opening, so nothing of the previous list
 * survives. A click in a row comes back through the row's event and causes a new layout here; the
 * folding itself is the row's work.
 */
#include "online/news/news_dialog.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "framework/device/analytics_manager.h"
#include "framework/shell/layout_components.h"
#include "online/news/news_item_reference.h"

namespace pelmora {

void NewsDialog::OpenDialog(const std::vector<NewsItem>& items, int lastNewsId) {
  scrollbar->ScrollToStart();
  for (const Ref<NewsItemReference>& row : newsItemReferences) {
    if (!row) continue;
    row->OnClick.Remove(this, &NewsDialog::OnClickItem);
    row->Self().Destroy();
  }
  newsItemReferences.clear();
  dialogObject->SetActive(true);
  for (const NewsItem& item : items) {
    auto& row = itemTemplate.Create(*parentItem).Get<NewsItemReference>();
    // With a lastNewsId of 7, item 8 gets the new mark and item 7 does not.
    row.Initialize(item, lastNewsId < item.id);
    row.OnClick.Add(this, &NewsDialog::OnClickItem);
    newsItemReferences.push_back(row);
  }
  warningNoNews->SetActive(newsItemReferences.empty());
  IsOpen = true;
  AnalyticsManager::instance->Custom("Open_News");
}

void NewsDialog::OnClickItem() {
  if (contentFitter) {
    contentFitter->Refresh(0.1f);
  } else {
    engine::UpdateLayout();
  }
}

void NewsDialog::CloseDialog() {
  IsOpen = false;
  dialogObject->SetActive(false);
}

}  // namespace pelmora

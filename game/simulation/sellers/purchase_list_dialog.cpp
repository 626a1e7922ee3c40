/*
 * Matches the lines of an order to the fixed rows of the panel and shows what remains of each.
 */
#include "game/simulation/sellers/purchase_list_dialog.h"

#include "engine/ui/label.h"
#include "game/simulation/items/item_info.h"

namespace pelmora {

// Works on its own copy, because a matched line is erased so that no second row can show it. A row
// without a matching line keeps its text and visibility.
void PurchaseListDialog::RefreshList(std::vector<PurchaseInfo> infos) {
  for (const PurchaseListItem& item : items) {
    for (int i = Count(infos) - 1; i >= 0; --i) {
      if (!infos[i].itemInfo->IsSameKind(*item.itemType)) continue;
      item.countText->SetText(std::to_string(infos[i].Remainder()));
      item.row->SetActive(infos[i].Remainder() > 0);
      infos.erase(infos.begin() + i);
      break;
    }
  }
}

void PurchaseListDialog::SetRowsActive(bool on) {
  for (const PurchaseListItem& item : items) item.row->SetActive(on);
}

}  // namespace pelmora

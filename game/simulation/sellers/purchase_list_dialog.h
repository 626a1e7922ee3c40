#pragma once

#include "game/simulation/customers/purchase_list.h"

namespace engine {
class Label;
}

namespace pelmora {

/// The panel's row for one kind of item.
struct PurchaseListItem {
  Asset<ItemInfo> itemType;
  Ref<Object> row;
  Ref<engine::Label> countText;

  BIND_FIELDS(itemType, row, countText)
};

/// The panel over a counter that shows how much the customer being served still wants.
class PurchaseListDialog : public Component {
 public:
  void Show() { SetRowsActive(true); }
  void Hide() { SetRowsActive(false); }

  /// Each line of the order fills the first row of its kind, which hides when nothing is left to get.
  void RefreshList(std::vector<PurchaseInfo> infos);

 private:
  void SetRowsActive(bool on);

  std::vector<PurchaseListItem> items;

  BIND_FIELDS(items)
};

}  // namespace pelmora

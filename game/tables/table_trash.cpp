#include "game/tables/table_trash.h"

namespace pelmora {

void TableTrash::AddItem(ItemReference& item, bool worldPositionStays) {
  items.emplace_back(item);
  OnAddItem.Raise();
  PositionController& slots = GetPositionController();
  slots.SetParent(item.Self(), worldPositionStays);
  // A table without slots keeps its trash at the slot parent rather than at a slot that is not there.
  const int count = slots.PositionCount();
  const Vec3 place = count > 0 ? slots.GetPosition(Count(items) % count) : kZero;
  item.JumpTo(place);
  SetUI();
}

}  // namespace pelmora

/*
 * Sends an item to slot 0 and calls its DestroyAnimation on landing, without adding it to `items`.
 */
#include "game/simulation/storages/trashcan.h"

namespace pelmora {

void Trashcan::AddItem(ItemReference& item, bool) {
  item.Self().SetParent(Self());
  item.JumpTo(GetPositionController().GetPosition(0), {&item, [&item] { item.DestroyAnimation(); }});
}

}  // namespace pelmora

/*
 * Hands out the item of a kind that has been idle longest, or creates one when none is waiting.
 */
#include "game/simulation/items/items_manager.h"

namespace pelmora {

ItemReference& ItemsManager::GetItem(Asset<ItemInfo> kind) {
  auto& idle = dictionary[kind.Get()];
  if (!idle.empty()) {
    const Ref<ItemReference> oldest = idle.front();
    idle.pop_front();
    if (oldest) {
      oldest->Self().SetActive(true);
      oldest->Self().SetLocalScale(kOne);
      return *oldest;
    }
  }

  ItemReference& item = kind->itemTemplate.Create<ItemReference>();
  // Subscribed at creation alone, since doing it again on reuse would queue the item twice.
  item.OnDeActive.Add(this, &ItemsManager::DeActiveItem);
  return item;
}

void ItemsManager::DeActiveItem(ItemReference& item) {
  item.Self().SetActive(false);
  dictionary[item.itemInfo.Get()].push_back(item);
}

}  // namespace pelmora

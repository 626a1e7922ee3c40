#pragma once

#include <deque>
#include <unordered_map>

#include "game/simulation/items/item_reference.h"

namespace pelmora {

/// The scene's pool of items, one queue for each kind.
class ItemsManager : public Component {
 public:
  /// An item that is switched on, for the caller to place and parent.
  ItemReference& GetItem(Asset<ItemInfo> kind);

  /// Switches an item off and keeps it for the next GetItem. Items that play their destroy clip come here by
  /// themselves.
  void DeActiveItem(ItemReference& item);

 private:
  std::unordered_map<const ItemInfo*, std::deque<Ref<ItemReference>>> dictionary;
};

}  // namespace pelmora

/*
 * Lets unrestricted options through without reading the region flag; others depend on it.
 */
#include "game/progression/shop/not_enough_item_item.h"

#include "online/server/server_manager.h"

namespace pelmora {

bool NotEnoughItem_Item::IsOffered() const { return !regionBoundOnly || ServerManager::LocalIp->iran; }

}  // namespace pelmora

/*
 * Enters the components of customers, sellers and difficult customers in the engine's type
 * registry, each named as a template argument.
 */
#include "game/simulation/customers/types.h"

#include "engine/data/type_registry.h"
#include "game/events/in_game_events_data.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_creator.h"
#include "game/simulation/customers/customer_feeling_controller.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "game/simulation/items/item_info.h"
#include "game/simulation/sellers/in_door_seller.h"
#include "game/simulation/sellers/purchase_list_dialog.h"
#include "game/simulation/sellers/takeaway_seller.h"

namespace pelmora {

void AddCustomerTypes(engine::TypeRegistry& types) {
  // InGameEventsData and ItemInfo are not in these lists, though their headers are included: the
  // headers that hold assets of them only forward declare them.
  types.Add<Customer, CustomerCreator, CustomerFeelingController, CustomerManager, DifficultCustomerManager>();
  types.Add<InDoorSeller, PurchaseListDialog, Seller, TakeawaySeller>();
}

}  // namespace pelmora

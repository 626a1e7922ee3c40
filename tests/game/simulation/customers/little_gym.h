/*
 * Gives customer tests a scene that is booted and entered, with short ways to buy, stock, wait and
 * look into a queue. The constructor does the booting, so a test body can look up sellers and
 * managers from its first line. Most helpers act on the running scene and leave the time that
 * follows to the caller, who passes it with Wait or WaitUntil.
 */
#pragma once

#include <functional>

#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_creator.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/storages/limited_storage.h"
#include "tests/game/progression/buildings/small_city.h"

namespace pelmora {

/// Plays tests/assets/little_gym.yaml, which is made of the shipped templates.
class LittleGym : public SmallCity {
 protected:
  LittleGym() : LittleGym("Little Gym") {}

  /// Another scene made of it.
  explicit LittleGym(const std::string& scene) {
    Boot();
    Enter(scene);
  }

  void BuySteps(int count) {
    for (int i = 0; i < count; ++i) {
      BuyStep();
      StandOn("Aside");
      Wait(0.1);
    }
  }

  /// False if it has not come about within a minute.
  bool WaitUntil(const std::function<bool()>& condition) {
    // The condition is read before each frame, so nothing runs if it holds already. It is read
    // once more after the last frame, so a change in frame 3600 still counts.
    for (int frame = 0; frame < 3600 && !condition(); ++frame) stage->RunFrames(1);
    return condition();
  }

  // The count is compared first, so the last place is looked up once it is taken. MaxQueue has to
  // be at least 1, as the last index is MaxQueue - 1.
  bool WaitForFullQueue(const Seller& seller) {
    return WaitUntil([&] {
      return seller.CustomersCount() == seller.MaxQueue && InLine(seller, seller.MaxQueue - 1).CustomerInPosition;
    });
  }

  // Equal bounds fix the size of an order: 3 and 3 make it three.
  void SetOrders(int min, int max) {
    for (CustomerManager::SellerInfo& row : Customers().sellerInfos) {
      row.minRequestCount = min;
      row.maxRequestCount = max;
    }
  }

  void Stock(Seller& seller, int count) {
    Storage& shelf = *seller.storage;
    for (int i = 0; i < count; ++i) shelf.AddItem(Locate<ItemsManager>()->GetItem(shelf.GetItemsInfo()), true);
  }

  Seller& SellerNamed(const std::string& name) { return InCity(name).Get<Seller>(); }
  // Takes the name of the building, not of the pile, and searches below it.
  int PileAt(const std::string& building) { return InCity(building).FindBelow<MoneyPlaceController>()->MoneyCount; }

  static CustomerManager& Customers() { return *Locate<CustomerManager>(); }
  static Customer& InLine(const Seller& seller, int index) {
    return *At(seller.CustomerQueue.GetQueueList(), index).person;
  }
  static float Distance(const Customer& customer, Vec3 point) {
    return glm::length(customer.Self().Position() - point);
  }
};

}  // namespace pelmora

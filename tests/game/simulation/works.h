/*
 * Gives tests a running "Works" city with its first step bought, and helpers that reach its
 * objects by path.
 */
#pragma once

#include "game/progression/building_skins/building_skin_controller.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/storages/storage.h"
#include "tests/game/progression/buildings/small_city.h"

namespace pelmora {

/// Plays tests/assets/works.yaml, with its first step just bought.
class Works : public SmallCity {
 protected:
  Works() {
    Boot();
    Enter("Works");
    BuyNext();
  }

  /// Sits out any tour first.
  void BuyNext() {
    // Waits at most 30 seconds, one at a time, and then buys even if the city is still frozen.
    for (int waited = 0; waited < 30 && IsFrozen(); ++waited) Wait(1);
    BuyStep();
  }

  template <class T>
  T& The(const std::string& path) {
    return InCity(path).Get<T>();
  }

  int Held(const std::string& path) { return The<Storage>(path).TotalItemCount(); }

  void Stock(const std::string& path, int count) {
    Storage& storage = The<Storage>(path);
    // The storage itself decides the kind. The items start in flight, so they count in Held at
    // once but are not ready yet.
    for (int i = 0; i < count; ++i) storage.AddItem(Locate<ItemsManager>()->GetItem(storage.GetItemsInfo()), true);
  }

  void TakeOne(const std::string& path) { The<Storage>(path).GetItem()->DestroyAnimation(); }

  void PutOnSkin(const std::string& building, int index) {
    auto& skins = The<BuildingSkinController>(building);
    skins.Refresh(*skins.BuildingSkinItemLists[0].BuildingSkinItems[index].buildingSkinInfo);
  }
};

}  // namespace pelmora

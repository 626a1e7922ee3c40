#pragma once

#include <limits>

#include "game/simulation/items/item_reference.h"
#include "game/simulation/items/position_controller.h"

namespace pelmora {

/// A stack of items, oldest first, of which the newest may still be flying into their slots. By itself it holds what a
/// customer or a machine carries.
class StorageController : public Component {
 public:
  static constexpr float TransferTime = 0.1f;  ///< Seconds between two items, wherever they move one by one.

  int TotalItemCount() const { return Count(items); }
  int ReadyItemCount() const { return TotalItemCount() - pendingItemCount; }
  bool IsEmpty() const { return items.empty(); }
  bool ItemIsNoReady() const { return ReadyItemCount() <= 0; }
  bool ContainsProductsType(ItemType type) const;

  /// The slots of the present skin.
  PositionController& GetPositionController() const;

  /// The kind of the first item; empty when there is none.
  virtual Asset<ItemInfo> GetItemsInfo() const;

  /// Moves the items into the slots of the present skin.
  virtual void SetSkin();

  virtual bool CanAdd() const { return true; }
  /// How many more items it takes, those in flight counted.
  virtual int RoomLeft() const { return std::numeric_limits<int>::max(); }
  virtual bool CanAddItem(Asset<ItemInfo> /*kind*/) const { return true; }

  /// Takes the item without asking CanAddItem, and lets it jump into its slot.
  virtual void AddItem(ItemReference& item, bool worldPositionStays);

  /// Gives up the newest item that has landed, for the caller to move on; empty when none has.
  virtual Ref<ItemReference> GetItem();

  Event<> OnAddItem;  ///< A jump has ended.
  Event<> OnAsSoonAsItemIsAddedToList;
  Event<> OnGetItem;
  Event<> OnCanAdd;  ///< There may be room again.

 protected:
  void OnBound() override;
  void OnEnable() override;

  virtual void StartAnimationAdd(int index, ItemReference& item, Vec3 position, Callback<> onEnd);
  virtual void EndAnimationAdd();

  /// AddItem without the sorting of the ready items.
  void Receive(ItemReference& item, bool worldPositionStays);
  void CountLanding();

  OptionalRef<BuildingSkinController> buildingSkinController;
  std::vector<Ref<ItemReference>> items;

 private:
  void SendToSlot(int index);
  void SortReadyItems();

  std::vector<Ref<PositionController>> positionControllers;
  int pendingItemCount = 0;                             ///< Items that count as flying. Any jump's end lowers it.
  std::vector<engine::Tween> animationTweenDictionary;  ///< By slot.

  BIND_FIELDS(positionControllers, buildingSkinController)
};

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class ItemReference;
class Player;
class PlayerBag;
class Storage;

/// Knows every storage of the scene, and moves single items between them and the player's bag. `combo` counts the items
/// moved in a row, and raises the pitch of the sound.
class StorageManager : public Component {
 public:
  void AddToStorageList(Storage& storage);

  /// In the order in which they first ran.
  std::vector<Ref<Storage>> GetActiveStorages() const { return storages; }

  bool CanGetFromPlayer(const Storage& storage) const;
  void GetFromPlayer(Storage& storage, int combo);

  bool CanAddToPlayer(const Storage& storage) const;
  void AddToPlayer(Storage& storage, int combo);
  void AddToPlayer(ItemReference& item, int combo);

  void PlaySound(int combo);

  Event<> OnAddStorage;

 private:
  void OnWake() override;

  PlayerBag& Bag() const;

  Ref<Player> player;
  std::vector<Ref<Storage>> storages;
};

}  // namespace pelmora

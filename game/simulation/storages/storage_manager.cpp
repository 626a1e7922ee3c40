/*
 * Carries out single transfers between a storage and the player's bag, with sound and vibration
 * for each. The Can methods ask and the others act without asking, so a caller must get a yes
 * first and let nothing change in between.
 */
#include "game/simulation/storages/storage_manager.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/device/vibration_manager.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/storage.h"

namespace pelmora {

namespace {

constexpr int kHighestCombo = 10;
constexpr float kPitchForEachItem = 0.1f;

}  // namespace

void StorageManager::OnWake() { player = Locate<Player>(); }

PlayerBag& StorageManager::Bag() const { return *player->playerBag; }

void StorageManager::AddToStorageList(Storage& storage) {
  storages.push_back(storage);
  OnAddStorage.Raise();
}

bool StorageManager::CanGetFromPlayer(const Storage& storage) const {
  return Bag().ReadyItemCount() > 0 && storage.CanAddItem(Bag().GetItemsInfo());
}

void StorageManager::GetFromPlayer(Storage& storage, int combo) {
  // The bag's item is dereferenced unchecked, which is why CanGetFromPlayer demands a ready one.
  storage.AddItem(*Bag().GetItem(), true);
  PlaySound(combo);
}

bool StorageManager::CanAddToPlayer(const Storage& storage) const {
  // Items in flight do not count, since GetItem gives up landed ones alone.
  return storage.ReadyItemCount() > 0 && Bag().CanAddItem(storage.GetItemsInfo());
}

void StorageManager::AddToPlayer(Storage& storage, int combo) { AddToPlayer(*storage.GetItem(), combo); }

void StorageManager::AddToPlayer(ItemReference& item, int combo) {
  Bag().AddItem(item, true);
  PlaySound(combo);
}

void StorageManager::PlaySound(int combo) {
  // A combo of 3 plays at pitch 1.3. From 10 on it stays at 2.
  const float pitch = 1 + kPitchForEachItem * static_cast<float>(std::clamp(combo, 0, kHighestCombo));
  AudioManager::instance->PlaySoundPitch(AudioGroupType::TransferItem, pitch);
  VibrationManager::Current->Vibration(HapticType::MediumImpact);
}

}  // namespace pelmora

#include "game/progression/player_skins/player_skin_manager.h"

#include <algorithm>

#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/player_skins/player_skin_place.h"
#include "game/simulation/player/player.h"

namespace pelmora {

void PlayerSkinManager::OnBound() {
  if (GetSkinInfo(defaultPlayerSkinInfo->ID) != defaultPlayerSkinInfo) {
    throw InvalidOperation("defaultPlayerSkinInfo must be one of playerSkinInfos");
  }
}

void PlayerSkinManager::OnWake() {
  if (buttonObject) buttonObject->SetActive(SaveManager::Load(SaveManager::PlayerSkinActivated, false));

  const SkinsData firstSkin{.id = defaultPlayerSkinInfo->ID, .active = true, .purchased = true};
  playerSkinsData = SaveManager::Load(SaveManager::PlayerSkinsData, std::vector{firstSkin});
  for (const Asset<PlayerSkinInfo> skin : playerSkinInfos->PlayerSkinInfoArray) {
    if (!GetSkinData(skin->ID)) playerSkinsData.push_back({.id = skin->ID});
  }

  const auto worn = std::ranges::find(playerSkinsData, true, &SkinsData::active);
  const bool canBeWorn = worn != playerSkinsData.end() && GetSkinInfo(worn->id);
  if (!canBeWorn) log::Warning("The save names no known skin as worn; the player wears the first one");
  SetPLayerSkin(canBeWorn ? worn->id : firstSkin.id);
}

float PlayerSkinManager::GetSkinPower(UpgradeType upgradeType) const {
  const Asset<PlayerSkinInfo> skin = GetActiveSkin();
  return skin && skin->upgradeType == upgradeType ? skin->PowerAmount : 0;
}

Asset<PlayerSkinInfo> PlayerSkinManager::GetSkinInfo(int id) const {
  for (const Asset<PlayerSkinInfo> skin : playerSkinInfos->PlayerSkinInfoArray) {
    if (skin->ID == id) return skin;
  }
  return nullptr;
}

const SkinsData* PlayerSkinManager::GetSkinData(int id) const {
  const auto found = std::ranges::find(playerSkinsData, id, &SkinsData::id);
  return found != playerSkinsData.end() ? &*found : nullptr;
}

void PlayerSkinManager::SetPLayerSkin(int id) {
  const PlayerSkinInfo& skin = *GetSkinInfo(id);  // An unknown id fails before anything is saved.
  PurchasePlayerSkin(id);
  activePlayerSkinId = id;
  for (SkinsData& data : playerSkinsData) data.active = data.id == id;
  SaveManager::SaveTogether([&] {
    SaveManager::Save(SaveManager::PlayerSkinsData, playerSkinsData);
    SaveManager::Save(SaveManager::Player_Skin_Id, id);
    // With the wallet that paid for it: a crash must not leave the skin bought and its price still in the wallet.
    if (GameDataLoader::current) GameDataLoader::current->SaveData();
  });
  Locate<Player>()->SetSkin(skin.SkinTemplate);
}

void PlayerSkinManager::ChangePlayerSkin(int id) {
  SetPLayerSkin(id);
  OnChangePlayerSkin.Raise();
}

void PlayerSkinManager::PurchasePlayerSkin(int id) {
  for (SkinsData& data : playerSkinsData) {
    if (data.id == id) data.purchased = true;
  }
}

void PlayerSkinManager::SetPlace(PlayerSkinPlace& spot) { place = spot; }

void PlayerSkinManager::OnClickOpenDialog() {
  if (place) place->Visit();
}

void PlayerSkinManager::SetMissionPlaceController() {
  if (buttonObject) buttonObject->SetActive(true);
  SaveManager::Save(SaveManager::PlayerSkinActivated, true);
}

}  // namespace pelmora

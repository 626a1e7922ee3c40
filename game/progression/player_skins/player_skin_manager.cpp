/*
 * Holds the list of owned and worn skins and applies changes to it. Waking loads the list, adds
 * entries for skins it lacks, falls back to the default skin if the worn one is unusable, and
 * dresses the player. Later changes take the same route through SetPLayerSkin, which updates the
 * list, saves and dresses. The shop's button goes to the skin spot if that is out; otherwise the
 * shop opens beside the player, who is held until it closes.
 */
#include "game/progression/player_skins/player_skin_manager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/navigation/navigation.h"
#include "engine/physics/footprint.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/player_skins/player_skin_place.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

/// How far from the player the carried stand is set down, as the spots' stands stand from their pads.
constexpr float kStandDistance = 1.5f;

/// How near the walkable ground a place must be to count as clear.
constexpr float kClearSlack = 0.05f;

}  // namespace

void PlayerSkinManager::OnBound() {
  // Compares the asset itself, so another skin listed earlier with the same ID fails too. OnWake
  // depends on this when it falls back to the default skin.
  if (GetSkinInfo(defaultPlayerSkinInfo->ID) != defaultPlayerSkinInfo) {
    throw InvalidOperation("defaultPlayerSkinInfo must be one of playerSkinInfos");
  }
}

void PlayerSkinManager::OnWake() {
  if (buttonObject) buttonObject->SetActive(SaveManager::Load(SaveManager::PlayerSkinActivated, false));
  if (stand) stand->SetActive(false);
  playerSkinDialog->OnCloseDialog.Add(this, &PlayerSkinManager::OnCloseDialog);

  const SkinsData firstSkin{.id = defaultPlayerSkinInfo->ID, .active = true, .purchased = true};
  playerSkinsData = SaveManager::Load(SaveManager::PlayerSkinsData, std::vector{firstSkin});
  for (const Asset<PlayerSkinInfo> skin : playerSkinInfos->PlayerSkinInfoArray) {
    // Gives every listed skin an entry, unowned if new: with 1 and 2 saved and 3 added to the
    // list, 3 is appended. The search for the default skin below therefore finds one.
    if (!GetSkinData(skin->ID)) playerSkinsData.push_back({.id = skin->ID});
  }

  const auto worn = std::ranges::find(playerSkinsData, true, &SkinsData::active);
  // The entry marked as worn must also belong to a skin that still exists.
  const bool canBeWorn = worn != playerSkinsData.end() && GetSkinInfo(worn->id);
  if (!canBeWorn) {
    const auto first = std::ranges::find(playerSkinsData, firstSkin.id, &SkinsData::id);
    // Names the mended field by its place in the list, such as "0.active" when the default skin
    // comes first.
    SaveManager::TellMended(SaveManager::PlayerSkinsData,
                            fmt::format("{}.active", std::distance(playerSkinsData.begin(), first)),
                            platform::Taken::Default);
  }
  // Goes through the usual route even when nothing changed, since that dresses the player and
  // leaves a single entry active.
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

// Points into the list, which grows only in OnWake.
const SkinsData* PlayerSkinManager::GetSkinData(int id) const {
  const auto found = std::ranges::find(playerSkinsData, id, &SkinsData::id);
  return found != playerSkinsData.end() ? &*found : nullptr;
}

void PlayerSkinManager::SetPLayerSkin(int id) {
  const PlayerSkinInfo& skin = *GetSkinInfo(id);  // An unknown id fails before anything is saved.
  // Done before the save below, so that ownership and wearing are written together.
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

// An id without an entry changes nothing.
void PlayerSkinManager::PurchasePlayerSkin(int id) {
  for (SkinsData& data : playerSkinsData) {
    if (data.id == id) data.purchased = true;
  }
}

void PlayerSkinManager::SetPlace(PlayerSkinPlace& spot) { place = spot; }

void PlayerSkinManager::OnClickOpenDialog() {
  // Visit returns false while the pad is not out, and the shop then opens where the player is.
  if (place && place->Visit()) return;
  OpenBesideThePlayer();
}

void PlayerSkinManager::OpenBesideThePlayer() {
  if (playerSkinDialog->IsOpen()) return;
  if (stand && standTop) {
    stand->SetPosition(StandPosition());
    stand->SetActive(true);
    // Set before opening, which creates the models on it.
    playerSkinDialog->SetStand(*standTop);
  }
  // Tells OnCloseDialog that this opening is the manager's to undo.
  holdsPlayer = true;
  playerSkinDialog->OpenDialog();
  Locate<Player>()->ForceTask(true);
}

Vec3 PlayerSkinManager::StandPosition() const {
  const Vec3 at = Locate<Player>()->Self().Position();
  const Quat camera = Locate<CameraManager>()->GetRotateForLookAtCamera();
  // Flattening drops the camera's tilt, and normalizing afterwards keeps the offsets at their full
  // length.
  const Vec3 right = engine::Normalized(engine::Flat(camera * kRight));
  const Vec3 away = engine::Normalized(engine::Flat(camera * kForward));
  // Beside the player on the screen and a little behind, or else behind it: never in front, where the shop covers the
  // ground.
  const Vec3 behind = away * (kStandDistance / 3);
  // In order of preference: right, left, then straight behind. The side places are 1.5 across and
  // 0.5 back, about 1.58 from the player.
  const std::array places{at + right * kStandDistance + behind, at - right * kStandDistance + behind,
                          at + away * kStandDistance};
  const engine::NavMesh& ground = Service<engine::Navigation>().Mesh();
  for (const Vec3 candidate : places) {
    const std::optional<Vec2> nearest = ground.Nearest(engine::OnGround(candidate));
    // A place 0.03 from walkable ground is taken, one 0.2 away is not. If none passes, the right
    // side is used regardless.
    if (nearest && glm::distance(*nearest, engine::OnGround(candidate)) <= kClearSlack) return candidate;
  }
  return places[0];
}

void PlayerSkinManager::OnCloseDialog() {
  // The event also comes when the spot opened the shop; the flag is then false and nothing is done
  // here.
  if (!std::exchange(holdsPlayer, false)) return;
  if (stand) stand->SetActive(false);
  Locate<Player>()->ForceTask(false);
}

void PlayerSkinManager::SetMissionPlaceController() {
  if (buttonObject) buttonObject->SetActive(true);
  // OnWake reads this to show the button again in later sessions.
  SaveManager::Save(SaveManager::PlayerSkinActivated, true);
}

}  // namespace pelmora

/*
 * Trades coin items from the player's bag for brand coins in timed batches. Waking connects the
 * zone, pool, room and account events, and a coroutine then takes items and counts them in
 * `itemCount` until the bag, the fill or a pending request stops it. That stop, or the player
 * leaving, sends the count as one request. DeActiveLoading settles the answer, clears the count
 * and starts again if the player still stands in the zone. `active` marks a running coroutine and
 * `isConnecting` an unanswered request, and together they keep two batches from mixing.
 */
#include "online/brand_coins/vantrel_place_controller.h"

#include "engine/motion/clip_player.h"
#include "engine/render/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/device/analytics_manager.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "framework/shell/ui_manager.h"
#include "framework/widgets/progress_bar.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/items/item_info.h"
#include "game/simulation/items/item_reference.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/storages/storage.h"
#include "game/simulation/storages/storage_manager.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "game/simulation/zones/room_enter_controller.h"
#include "online/brand_coins/vantrel_place_manager.h"
#include "online/brand_coins/vantrel_power_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr float kSecondsForItem = 0.1f;
constexpr float kZoneScale = 1.1f;
constexpr float kZoneScaleSeconds = 0.2f;

}  // namespace

void VantrelPlaceController::OnEnable() {
  if (ServerManager::LocalIp->iran) return;
  for (const Ref<Object>& object : falseForEN) object->SetActive(false);
  Self().SetActive(false);
}

void VantrelPlaceController::OnWake() {
  // The same flag as in OnEnable: without it no service is located and no event is subscribed to,
  // so the references below stay null.
  if (!ServerManager::LocalIp->iran) return;
  player = Locate<Player>();
  itemsManager = Locate<ItemsManager>();
  storageManager = Locate<StorageManager>();
  serverManager = Locate<ServerManager>();
  vantrelPowerManager = Locate<VantrelPowerManager>();
  vantrelPlaceManager = Locate<VantrelPlaceManager>();

  playerEnterController->OnChangeState.Add(this, &VantrelPlaceController::OnChangeStateGetScore);
  vantrelPowerManager->OnUpdateManaAmount.Add(this, &VantrelPlaceController::OnUpdateManaAmount);
  storageController->OnAddItem.Add(this, &VantrelPlaceController::OnDestroyItem);

  buildingPlaceManager = Locate<BuildingPlaceManager>();
  playerEnterControllerForOpenDialogButton->OnChangeState.Add(this, &VantrelPlaceController::OnChangeStateOpenDialog);
  // The subscription reports later changes, so the button takes the zone's present state here.
  openDialogButton->SetActive(playerEnterControllerForOpenDialogButton->PlayerEnter);

  serverManager->OnPlayerDataLoaded.Add(this, &VantrelPlaceController::OnRefreshData);
  roomEnterController->OnRoomExit.Add(this, &VantrelPlaceController::OnChangeRoomState);
  roomEnterController->OnRoomEnter.Add(this, &VantrelPlaceController::OnChangeRoomState);

  if (buildingPlaceManager->BuildingDataLoaded()) {
    OnCheckIsActive();
  } else {
    buildingPlaceManager->OnLoadBuildingDataFinished.Add(this, &VantrelPlaceController::OnCheckIsActive);
  }
  OnRefreshData();
}

// Runs again on activation while the building is inactive. Once it is active, the spot registers
// itself with the place manager, draws the fill and drops the subscription.
void VantrelPlaceController::OnCheckIsActive() {
  if (!buildingPlaceController->Active()) {
    buildingPlaceController->OnBuildingActivated.Add(this, &VantrelPlaceController::OnCheckIsActive);
    return;
  }
  vantrelPlaceManager->SetVantrelPlaceController(*this);
  OnUpdateManaAmount(ServerManager::PlayerServerData->currentPointsFill);
  buildingPlaceController->OnBuildingActivated.Remove(this, &VantrelPlaceController::OnCheckIsActive);
  // Used here to set the starting view: with an `itemCount` of 0 the failure branch gives nothing
  // back, the loading objects are hidden, and work starts if the player is already in the zone.
  DeActiveLoading(true);
}

void VantrelPlaceController::OnRefreshData() {
  scoreAmountPerCryptoText->SetText(
      ToGroupedFormat(vantrelPowerManager->ScorePerCrypto(vantrelPowerManager->CityIndex)));
}

void VantrelPlaceController::OnUpdateManaAmount(int64_t manaAmount) {
  manaAmountText->SetText(ToGroupedFormat(manaAmount));
  const int64_t capacity = vantrelPowerManager->GetVantrelPowerData(VanrelPowerType::ManaCapacity).currentAmount;
  manaProgressBar->Refresh(static_cast<float>(manaAmount), static_cast<float>(capacity), false, 1);
  // A refill also retries an idle exchange, so a player who waits in the zone with too low a fill
  // needs no second entry.
  if (playerEnterController->PlayerEnter) CheckStartWork();
}

void VantrelPlaceController::OnChangeRoomState() {
  Locate<UIManager>()->ChangeStateVantrelRoom(roomEnterController->PlayerEnter);
}

void VantrelPlaceController::OnChangeStateGetScore(bool playerEnter) {
  // Stops a scale still in progress, so that a quick exit after an entry does not leave two tweens
  // pulling at the zone.
  tween.Kill();
  if (playerEnter) {
    // Arms the warning once per entry. The refill keeps restarting the routine, and without this
    // flag the clips would replay on every failed try.
    firstWarning = true;
    CheckStartWork();
  } else {
    EndChangeItemToScore();
  }
  Object& zone = playerEnterController->Self();
  tween = engine::tween::Scale(zone, (playerEnter ? kZoneScale : 1.0f) * kOne, kZoneScaleSeconds);
}

void VantrelPlaceController::CheckStartWork() {
  if (!active) StartRoutine();
}

void VantrelPlaceController::StartRoutine() {
  active = true;
  routine = Start(ChangeItemToScore());
}

// With a yield of 100 and a fill that stays at 250, items 1 and 2 need 100 and 200 and are taken;
// item 3 needs 300, so the loop ends and a batch of 2 is sent.
Routine VantrelPlaceController::ChangeItemToScore() {
  while (true) {
    // The wait comes before the first item, so a player who crosses the zone in less than this
    // time loses nothing from the bag.
    co_await Seconds(kSecondsForItem);
    const PlayerBag& bag = *player->playerBag;
    // The count is tested before the item info is read, so the info is not asked of a bag without
    // a ready item. A pending request also ends the loop here, before `itemCount` can change under
    // it.
    if (isConnecting || bag.ReadyItemCount() < 1 || bag.GetItemsInfo()->itemType != ItemType::DigitalCurrency) break;
    // Item n is taken only while the fill pays for all n, so a batch never asks for more than there is.
    const int next = itemCount + 1;
    const int64_t need = SaturatingMultiply(vantrelPowerManager->ScorePerCrypto(vantrelPowerManager->CityIndex),
                                            static_cast<int64_t>(next));
    if (ServerManager::PlayerServerData->currentPointsFill < need) {
      if (firstWarning) {
        for (const Ref<engine::ClipPlayer>& clip : warningAnimation) clip->Play();
        firstWarning = false;
      }
      break;
    }
    itemCount = next;
    storageManager->GetFromPlayer(*storageController, next);
  }
  EndChangeItemToScore();
}

void VantrelPlaceController::EndChangeItemToScore() {
  // The routine's state is cleared even when there is nothing to send; otherwise `active` would
  // stay true and CheckStartWork could not start another.
  routine.Stop();
  routine = {};
  active = false;
  // While a request is pending, `itemCount` still belongs to it, so a second send would report the
  // same items twice.
  if (isConnecting || itemCount <= 0) return;

  // Set before the request goes out, so that an answer arriving at once can clear it in
  // DeActiveLoading and not have it set again afterwards.
  isConnecting = true;
  for (const Ref<Object>& object : loadingFalseObjects) object->SetActive(false);
  for (const Ref<Object>& object : loadingObjects) object->SetActive(true);
  const Callback<> failed{this, [this] { DeActiveLoading(true); }};
  // A refusal with a code and a failure without one end alike: both give the items back.
  serverManager->PlayerEarnedCrypto(itemCount, vantrelPowerManager->CityIndex,
                                    {this, [this] { DeActiveLoading(false); }},
                                    {this, [this](int) { DeActiveLoading(true); }}, failed);
}

void VantrelPlaceController::DeActiveLoading(bool failed) {
  // The count is all that is kept of a batch, so that many items of the storage's type are fetched
  // from the items manager and placed there.
  if (failed) {
    for (int i = 0; i < itemCount; ++i) {
      ItemReference& item = itemsManager->GetItem(storage->GetItemsInfo());
      item.ItemTransform().SetPosition(storage->Self().Position());
      storage->AddItem(item, true);
    }
  } else if (itemCount > 0) {
    if (!_propertyItemParticleAnimationManager) {
      _propertyItemParticleAnimationManager = Locate<PropertyItemParticleAnimationManager>();
    }
    _propertyItemParticleAnimationManager->PlayParticleAnimation(PropertyItemType::VantrelCoin, itemCount, kZero);
    // The same product as the check in ChangeItemToScore, at the yield in force when the answer
    // arrives. It is saturated because the analytics call takes an int.
    const int64_t earned = SaturatingMultiply(vantrelPowerManager->ScorePerCrypto(vantrelPowerManager->CityIndex),
                                              static_cast<int64_t>(itemCount));
    AnalyticsManager::instance->ResourcesStatus(true, ResourceCurrency::VantrelCoin, Saturate<int>(earned),
                                                ResourceType::CryptoToVantrel,
                                                fmt::format("City_Index{}", vantrelPowerManager->CityIndex));
  }
  // Cleared after both branches have read it and before the restart below, whose first item must
  // count as 1. `isConnecting` must fall before it too, or the new routine would stop at its first
  // check.
  itemCount = 0;
  isConnecting = false;
  for (const Ref<Object>& object : loadingFalseObjects) object->SetActive(true);
  for (const Ref<Object>& object : loadingObjects) object->SetActive(false);
  if (playerEnterController->PlayerEnter && !active) StartRoutine();
}

void VantrelPlaceController::OnChangeStateOpenDialog(bool playerEnter) { openDialogButton->SetActive(playerEnter); }

// The heads-up display hides while the dialog is open, and the button with it.
void VantrelPlaceController::OnDialogClose() {
  openDialogButton->SetActive(playerEnterControllerForOpenDialogButton->PlayerEnter);
}

// Projects the world point to the screen again each frame, so the button follows it while the
// camera moves. A hidden button skips the work.
void VantrelPlaceController::OnLateFrame() {
  if (!openDialogButton->IsActiveInScene()) return;
  const Vec3 screen = Locate<UIManager>()->MainCamera->WorldToScreen(openDialogButtonPoint->Position());
  engine::Service<engine::Canvases>().PinOver(engine::Rect::Of(*openDialogButton), Vec2(screen));
}

// Runs when an item is added to `storageController`, and plays the destroy animation of the item
// found there, if there is one. The exchange itself goes on from `itemCount`.
void VantrelPlaceController::OnDestroyItem() {
  if (const Ref<ItemReference> item = storageController->GetItem()) item->DestroyAnimation();
}

}  // namespace pelmora

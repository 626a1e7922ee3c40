/*
 * Runs a theft from the wait for enough coins to the thief's capture or getaway. SetData holds it
 * back until the storages hold enough and the player is outside the safe area, then queues
 * StartTheft. Draining runs beside a countdown until a chase zone, a touch or the end of the time
 * stops it. OnLose and OnEscape both lead to OccurrencePassed, the first by way of GetFromHacker.
 * The warning, chase and goodbye scenes take turns in the action queue through one shared
 * gameActionReference, so a scene's turn has to end before the next is queued.
 */
#include "game/events/thief_hacker/thief_hacker_game_event.h"

#include <fmt/format.h>

#include <utility>

#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/arrow_line_manager.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/property_item_particle_animation_manager.h"
#include "game/events/thief_hacker/thief_hacker.h"
#include "game/events/thief_hacker/thief_line_animation.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/cities/city_info.h"
#include "game/progression/cities/city_manager.h"
#include "game/simulation/customers/customer_feeling_controller.h"
#include "game/simulation/items/item_info.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/storage_controller.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "platform/device.h"

namespace pelmora::thief_hacker {
namespace {

constexpr float kChaseCameraDelay = 0.5f;     ///< Seconds before the camera sets out to the thief that stands up.
constexpr float kSecondsAtRunningThief = 3;   ///< The camera watches it stand up and set off.
constexpr float kSecondsAtVanishedThief = 1;  ///< The camera stays on the cloud it leaves.
constexpr float kGiveBackSeconds = 3;         ///< The fight and the coins flying home, before play goes on.

void PlayMusic(AudioGroupType music) {
  if (AudioManager::instance) AudioManager::instance->PlayMusic(music);
}

void PlaySound(AudioGroupType sound) {
  if (AudioManager::instance) AudioManager::instance->PlaySound2D(sound, 1);
}

}  // namespace

// ---- What a player could see

bool ThiefHackerGameEvent::ThiefPresent() const { return thiefHacker->Self().IsActiveInScene(); }

// After a countdown escape, StartEscape leaves the thief's own flag set until its next Refresh, so
// a hidden thief has to be ruled out first.
bool ThiefHackerGameEvent::IsRunning() const { return ThiefPresent() && thiefHacker->IsRunning(); }

int ThiefHackerGameEvent::StolenCount() const { return thiefHackerStorageController->TotalItemCount(); }

int ThiefHackerGameEvent::StoredCount() const {
  int count = 0;
  for (const Ref<StorageController>& storage : playerStorageControllers) {
    count = SaturatingAdd(count, storage->TotalItemCount());
  }
  return count;
}

// ---- Waiting for enough coins

void ThiefHackerGameEvent::Init() {
  gameActionReference.gameActionType = GameActionType::Hacker;
  InGameEvent::Init();
  if (particleRenderer) {
    if (const Ref<CityManager> cities = TryLocate<CityManager>()) {
      particleRenderer->material = cities->CurrentCityInfo()->itemInfo->ParticleMaterial;
    }
  }
  warningUI->SetActive(false);
  timerText->Self().SetActive(false);
  for (const ZoneData& zone : zoneData) {
    zone.PlayerEnterController->Self().SetActive(false);
    zone.PlayerEnterController->OnChange.Add(this, &ThiefHackerGameEvent::OnChangeState);
  }
  ShowLines(false);
  thiefHacker->Initialize(*this);
  thiefHacker->Self().SetActive(false);
  timeCounterSystem.OnTimeChange.Add(this, &ThiefHackerGameEvent::OnSetTimer);
  thiefHacker->OnLose.Add(this, &ThiefHackerGameEvent::OnLose);
  thiefHacker->OnEscape.Add(this, &ThiefHackerGameEvent::OnEscape);
  // The haul exists only in the thief's stash during a theft, so each save has to be told of it.
  if (GameDataLoader::current) GameDataLoader::current->OnSaving.Add(this, &ThiefHackerGameEvent::AddHaulToSave);
}

void ThiefHackerGameEvent::OnCheckOccurrence() {
  const bool once = eventData->showOccurrenceLocationTime == ShowOccurrenceLocationTime::Once;
  if (importantEvent && once && (LocationShown() || !gameActionHasBeenSetup)) {
    gameActionHasBeenSetup = true;
    gameActionReference.End();
  }
  Occurrence();
}

void ThiefHackerGameEvent::Occurrence() { SetData(); }

// The gate before a theft, entered again whenever something it waits for changes: an added coin or
// the player leaving the safe area. The first check keeps those repeated calls from queueing a
// second theft.
void ThiefHackerGameEvent::SetData() {
  if (theftQueued || OccurrenceIsActive) return;
  if (StoredCount() < thiefHackerInfo->CryptoAmountForMotivate) {
    ListenForCoins();
    return;
  }
  if (safeAreaPlayerEnterController->PlayerEnter) {
    // Coins may still call SetData while the player stays inside, and the flag keeps each of them
    // from adding another subscription.
    if (!waitingForSafeArea) {
      waitingForSafeArea = true;
      safeAreaPlayerEnterController->OnChangeState.Add(this, &ThiefHackerGameEvent::OnChangeStateSafeArea);
    }
    return;
  }
  theftQueued = true;
  QueueHackerAction({this, &ThiefHackerGameEvent::StartTheft});
}

void ThiefHackerGameEvent::OnChangeStateSafeArea(bool isPlayerInside) {
  if (isPlayerInside) return;
  safeAreaPlayerEnterController->OnChangeState.Remove(this, &ThiefHackerGameEvent::OnChangeStateSafeArea);
  waitingForSafeArea = false;
  // Goes back through the whole gate, because the player may have carried coins off meanwhile and
  // left too few to tempt the thief.
  SetData();
}

void ThiefHackerGameEvent::ListenForCoins() {
  // SetData comes here for every coin that still leaves the total too low; one subscription per
  // storage is enough. It lasts until StartTheft.
  if (listeningForCoins) return;
  listeningForCoins = true;
  for (const Ref<StorageController>& storage : playerStorageControllers) {
    storage->OnAddItem.Add(this, &ThiefHackerGameEvent::SetData);
  }
}

void ThiefHackerGameEvent::StopListeningForCoins() {
  listeningForCoins = false;
  for (const Ref<StorageController>& storage : playerStorageControllers) {
    storage->OnAddItem.Remove(this, &ThiefHackerGameEvent::SetData);
  }
}

// Stops the running pass and also the listener that would start another. After a countdown escape
// neither lose nor chasing is set, so without the removal the next coin added would set the drain
// going again.
void ThiefHackerGameEvent::StopDraining() {
  StopTransfer();
  for (const Ref<StorageController>& storage : playerStorageControllers) {
    storage->OnAddItem.Remove(this, &ThiefHackerGameEvent::GetItemsFromPlayerStorages);
  }
}

// Fills the storages in their order, each until it takes no more. With 10 coins landed and room
// for 4 and 3, the last 3 stay in the stash, and OccurrencePassed destroys them.
void ThiefHackerGameEvent::GiveBackLandedCoins() {
  StorageController& stash = *thiefHackerStorageController;
  for (const Ref<StorageController>& storage : playerStorageControllers) {
    while (storage->CanAdd() && stash.ReadyItemCount() > 0) {
      const Ref<ItemReference> coin = stash.GetItem();
      if (!coin) break;
      storage->AddItem(*coin, true);
    }
  }
}

// Splits the haul without moving a coin, counting those still in flight to the thief. For a haul
// of 7 and building storages with room for 5 and 4 the shares are 5 and 2; with room for 5 and 1
// they are 5 and 1, and one coin goes unsaved.
std::vector<int> ThiefHackerGameEvent::HaulShares() const {
  std::vector<int> shares(playerStorageControllers.size(), 0);
  int left = escaped ? 0 : thiefHackerStorageController->TotalItemCount();
  for (size_t i = 0; i < shares.size() && left > 0; ++i) {
    // Only a building's storage is saved.
    if (!playerStorageControllers[i]->Self().FindAbove<BuildingPlaceController>()) continue;
    shares[i] = std::min(left, playerStorageControllers[i]->RoomLeft());
    left -= shares[i];
  }
  return shares;
}

int ThiefHackerGameEvent::CoinsKept() const {
  int kept = 0;
  for (const int share : HaulShares()) kept = SaturatingAdd(kept, share);
  return kept;
}

void ThiefHackerGameEvent::AddHaulToSave() {
  const std::vector<int> shares = HaulShares();
  for (size_t i = 0; i < shares.size(); ++i) {
    if (shares[i] == 0) continue;  // Among them every storage that is no building's.
    BuildingData& saved =
        playerStorageControllers[i]->Self().FindAbove<BuildingPlaceController>()->CurrentBuildingData();
    // Only the saved amount grows. The coin items stay in the stash, so the theft goes on
    // undisturbed after a save.
    saved.amountOfBitcoin = SaturatingAdd(saved.amountOfBitcoin, shares[i]);
  }
}

void ThiefHackerGameEvent::QueueHackerAction(Callback<> action) {
  // Theft, chase and goodbye share this one reference, and each replaces the callback of the one
  // before. Queue a new action only once the previous turn has ended.
  gameActionReference.OnStartAction = std::move(action);
  gameActionsManager->AddGameAction(gameActionReference, true);
}

// ---- The theft

void ThiefHackerGameEvent::StartTheft() {
  theftQueued = false;
  StopListeningForCoins();
  for (const Ref<StorageController>& storage : playerStorageControllers) {
    // Removed before it is added, so that a listener left over from before cannot make one coin
    // call the drain twice.
    storage->OnAddItem.Remove(this, &ThiefHackerGameEvent::GetItemsFromPlayerStorages);
    storage->OnAddItem.Add(this, &ThiefHackerGameEvent::GetItemsFromPlayerStorages);
  }
  warningUI->SetActive(true);
  SetHint("thief.chase");
  safeAreaPlayerEnterController->OnChangeState.Remove(this, &ThiefHackerGameEvent::OnChangeStateSafeArea);
  waitingForSafeArea = false;
  ShowZones(true);
  // Cleared before the drain starts below: GetItemsFromPlayerStorages refuses to run while lose or
  // chasing still stands from the last theft.
  lose = false;
  endTime = false;
  escaped = false;
  chasing = false;
  thiefLineAnimation->PlayAnimation();
  PlayMusic(AudioGroupType::WarningAlarm);
  thiefHacker->Refresh(*spawnPosition);
  GetItemsFromPlayerStorages();
  // The effect is placed where the thief is, so it has to follow Refresh, which moves the thief to
  // its spot.
  PlayEffect(*escapeEffect);
  SetVictimTransform(thiefHacker->Self());
  ShowLines(true);
  // Set before the warning, because OnEndActionGameActionReference starts the countdown only while
  // the occurrence is active. The coins are already draining by then, so the camera flight costs
  // the player coins but no countdown time.
  OccurrenceIsActive = true;
  if (eventData->hasWarning) HandleWarning();
}

bool ThiefHackerGameEvent::HandleWarning() {
  const bool cameraShow = InGameEvent::HandleWarning();
  warningFlight = cameraShow;
  platform::Preferences& preferences = Service<platform::Device>().preferences;
  // The guiding arrow comes once per stored preferences, and only with a camera flight. A theft
  // without one leaves the key at 0, so a later theft can still show the arrow.
  if (cameraShow && preferences.GetInt(TutorialKey, 0) == 0) {
    preferences.SetInt(TutorialKey, 1);
    Locate<ArrowLineManager>()->ShowArrowFromPlayer(thiefHacker->Self());
    activeTutorial = true;
  }
  return cameraShow;
}

void ThiefHackerGameEvent::OnEndActionGameActionReference() {
  // Reads and clears the flag in one step. A zone entered during the flight only set chasing, so
  // its chase is queued below; a zone entered later finds the flag down, and StartChase queues the
  // chase itself.
  const bool chaseWaited = std::exchange(warningFlight, false) && chasing;
  InGameEvent::OnEndActionGameActionReference();
  // A chase zone entered during the flight (it came on around the player) takes the turn after it.
  if (chaseWaited && !lose && OccurrenceIsActive) return QueueChase();
  // The warning may end after the theft has, or after a chase has stopped the countdown.
  if (!OccurrenceIsActive || lose || chasing || endTime) return;
  timerText->Self().SetActive(true);
  timeCounterSystem.Timer(thiefHackerInfo->HackingTime, 1);
}

void ThiefHackerGameEvent::GetItemsFromPlayerStorages() {
  // Called for each coin added to a storage, so a pass that is already running must not be joined
  // by a second one over the same coins.
  if (transferRoutineActive || lose || chasing) return;
  transferRoutineActive = true;
  transferRoutine = Start(GetFromPlayer());
}

// Empties the storages one after another, a coin per TransferTime. The count is read again for
// each coin, so coins that reach the current storage meanwhile are taken too.
Routine ThiefHackerGameEvent::GetFromPlayer() {
  for (size_t i = 0; i < playerStorageControllers.size(); ++i) {
    const Ref<StorageController> storage = playerStorageControllers[i];
    while (transferRoutineActive && storage->ReadyItemCount() > 0) {
      co_await Seconds(StorageController::TransferTime);
      // The theft may have been stopped during the wait, and then no further coin may change
      // hands.
      if (!transferRoutineActive) co_return;
      // The player or a worker may have taken the coin meanwhile.
      if (const Ref<ItemReference> coin = storage->GetItem()) thiefHackerStorageController->AddItem(*coin, true);
    }
  }
  transferRoutineActive = false;
}

void ThiefHackerGameEvent::StopTransfer() {
  // The flag has to fall together with the routine: left standing, it would keep
  // GetItemsFromPlayerStorages from ever starting a new pass.
  transferRoutineActive = false;
  transferRoutine.Stop();
}

void ThiefHackerGameEvent::OnSetTimer(int64_t time) {
  if (lose) return;
  // The minute is a fixed 0: 7 seconds read 0:07, and 75 would read 0:75.
  timerText->SetText(fmt::format("0:{:02}", time));
  if (time < 1) {
    // Set before Escape, which runs OnEscape at once; ShowEscape later reads it to know that the
    // thief is still sitting.
    endTime = true;
    thiefHacker->Escape();
  }
}

// ---- The chase

void ThiefHackerGameEvent::OnChangeState(pelmora::PlayerEnterController& zone) {
  // Leaving a zone is reported here too and is ignored. The first zone entered decides the way
  // out, and none counts once the thief is caught or the time is up.
  if (!zone.PlayerEnter || !OccurrenceIsActive || lose || chasing || endTime) return;
  for (size_t i = 0; i < zoneData.size(); ++i) {
    if (zoneData[i].PlayerEnterController.Get() == &zone) {
      StartChase(i);
      return;
    }
  }
}

void ThiefHackerGameEvent::StartChase(size_t zone) {
  // Set first, so that neither a new coin nor another zone can act on the theft from here on.
  // Coins already taken stay with the thief until it is caught or gone.
  chasing = true;
  SetHint("thief.catch");
  StopDraining();
  ShowZones(false);
  timeCounterSystem.Stop();
  timerText->Self().SetActive(false);
  chaseZone = zone;
  // The theft's own turn is still running while its warning flies: the chase follows when the camera is back.
  if (!warningFlight) QueueChase();
}

void ThiefHackerGameEvent::QueueChase() {
  QueueHackerAction({this, [this, zone = chaseZone] { RunChase(zone); }});
}

void ThiefHackerGameEvent::RunChase(size_t zone) {
  if (lose) {  // Caught while the chase waited for its turn.
    gameActionReference.End();
    return;
  }
  // Matched by the ForceTask(false) in onBack, which runs when the camera has returned to the
  // player.
  _player->ForceTask(true);
  const Callback<> onArrived{this, [this, zone] {
                               thiefLineAnimation->StopAnimation();
                               ShowLines(false);
                               _cameraManager->StartComBack(kSecondsAtRunningThief);
                               ShowMood(thiefHacker->Self(), FeelType::Happy);
                               thiefHacker->StartEscape({this, [this, zone] { SetOff(zone); }});
                             }};
  const Callback<> onBack{this, [this] {
                            player->ForceTask(false);
                            ShowMood(player->Self(), FeelType::Angry);
                          }};
  _cameraManager->StartShowTarget(thiefHacker->Self(), kChaseCameraDelay, {}, onArrived, {}, onBack);
}

void ThiefHackerGameEvent::SetOff(size_t zone) {
  // Caught while it was standing up: OnLose has already ended this turn and hidden the thief.
  if (lose) return;
  thiefHacker->Run(zoneData[zone].Paths);
  PlayMusic(AudioGroupType::MissionImpossible);
  // The turn ends as the run begins, not when it is over, which leaves the reference free for the
  // goodbye at the end of the way.
  gameActionReference.End();
}

// ---- Caught

void ThiefHackerGameEvent::OnLose() {
  // Whichever of catch and escape comes first settles the theft; a second touch changes nothing.
  if (lose || !OccurrenceIsActive) return;
  HideGuideLine();
  lose = true;
  // What was under way stops first: a draining routine would keep the coins from coming back, and the countdown would
  // let a caught thief escape.
  StopDraining();
  timeCounterSystem.Stop();
  timerText->Self().SetActive(false);
  thiefLineAnimation->StopAnimation();
  ShowLines(false);
  ShowZones(false);
  // The chase may still wait for its turn, or watch the thief stand up; the warning's flight ends its turn itself.
  if (chasing && !warningFlight) gameActionReference.End();

  player->ForceTask(true);
  PlayEffect(*fightEffect);
  PlaySound(AudioGroupType::Fight);
  PlayMusic(AudioGroupType::Music);
  warningUI->SetActive(false);
  // Hidden only after the fight effect has taken its position from it.
  thiefHacker->Self().SetActive(false);
  // The way back uses the same flag and handle as the drain, which is why IsDraining also asks
  // that lose is not set.
  transferRoutineActive = true;
  transferRoutine = Start(GetFromHacker());
}

Routine ThiefHackerGameEvent::GetFromHacker() {
  StorageController& stash = *thiefHackerStorageController;
  // A coin still flying to the thief is given back once it lands, not lost.
  while (stash.ReadyItemCount() < stash.TotalItemCount()) co_await NextFrame{};
  // Counted before the coins go home, since afterwards the stash holds just those that found no
  // room. OccurrencePassed shows this number flying to the player.
  cryptoCount = stash.ReadyItemCount();
  GiveBackLandedCoins();
  co_await Seconds(kGiveBackSeconds);
  transferRoutineActive = false;
  // Comes last because OccurrencePassed stops transferRoutine, which is this very routine.
  OccurrencePassed();
}

// ---- Escaped, or over

void ThiefHackerGameEvent::OnEscape() {
  if (lose || !OccurrenceIsActive) return;
  // From here HaulShares returns zeros, so a save made during the goodbye no longer gives the
  // coins back.
  escaped = true;
  HideGuideLine();
  ShowLines(false);
  timerText->Self().SetActive(false);
  OccurrencePassed();
}

void ThiefHackerGameEvent::OccurrencePassed() {
  thiefLineAnimation->StopAnimation();
  warningUI->SetActive(false);
  StopDraining();
  ShowZones(false);
  timeCounterSystem.Stop();

  // An escape still has its goodbye to play, so the base class's OccurrencePassed waits until
  // EndEscape. A catch has had its scene already and finishes here.
  if (!lose) {
    PlayMusic(AudioGroupType::Music);
    QueueHackerAction({this, &ThiefHackerGameEvent::ShowEscape});
    return;
  }
  Locate<PropertyItemParticleAnimationManager>()->PlayParticleAnimation(PropertyItemType::Crypto, cryptoCount, kZero,
                                                                        kZero, false);
  ShowMood(player->Self(), FeelType::Happy);
  player->ForceTask(false);
  fightEffect->Stop();
  DestroyStolenCoins();
  InGameEvent::OccurrencePassed();
}

void ThiefHackerGameEvent::ShowEscape() {
  _player->ForceTask(true);
  const Callback<> onArrived{this, [this] {
                               // When the countdown ran out, the thief still sits at its laptop
                               // and has to stand up first; after a run it is already on its feet.
                               if (endTime) {
                                 thiefHacker->StartEscape({this, &ThiefHackerGameEvent::SayGoodbye});
                               } else {
                                 SayGoodbye();
                               }
                             }};
  _cameraManager->StartShowTarget(thiefHacker->Self(), 0, {}, onArrived, {}, {this, &ThiefHackerGameEvent::EndEscape});
}

void ThiefHackerGameEvent::SayGoodbye() {
  ShowMood(thiefHacker->Self(), FeelType::Evil);
  PlaySound(AudioGroupType::EvilLaugh);
  thiefHacker->PlayExitAnimation({this, [this] {
                                    PlayEffect(*escapeEffect);
                                    thiefHacker->Self().SetActive(false);
                                    // The camera is sent home only from the end of the goodbye
                                    // clip. EndEscape hangs on its return, so the whole event
                                    // waits for that clip's last event.
                                    _cameraManager->StartComBack(kSecondsAtVanishedThief);
                                  }});
}

void ThiefHackerGameEvent::EndEscape() {
  // Whatever is in the stash goes before the occurrence ends, so that the next theft starts with
  // none of these coins.
  DestroyStolenCoins();  // The theft is lost.
  gameActionReference.End();
  ShowMood(player->Self(), FeelType::Upset);
  player->ForceTask(false);
  InGameEvent::OccurrencePassed();
}

// ---- Helpers

void ThiefHackerGameEvent::SetHint(std::string_view key) {
  if (Object* hint = warningUI->Find("Hint")) hint->Get<engine::Label>().SetText(engine::LocalizedString::Key(key));
}

void ThiefHackerGameEvent::ShowZones(bool show) {
  for (const ZoneData& zone : zoneData) zone.PlayerEnterController->Self().SetActive(show);
}

void ThiefHackerGameEvent::ShowLines(bool show) {
  // A line leads only from a coin storage that stands.
  for (size_t i = 0; i < effectsLine.size(); ++i) {
    // Line i belongs to storage i. With three lines and two storages, the third has no storage to
    // check and follows show alone.
    const bool stands = i >= playerStorageControllers.size() || playerStorageControllers[i]->Self().IsActiveInScene();
    effectsLine[i]->SetActive(show && stands);
  }
}

void ThiefHackerGameEvent::HideGuideLine() {
  // The arrow manager is shared, so the arrow is hidden only if this event put it up.
  if (!activeTutorial) return;
  activeTutorial = false;
  Locate<ArrowLineManager>()->HideArrow();
}

void ThiefHackerGameEvent::ShowMood(const Object& who, FeelType feel) {
  // One feeling display serves thief and player alike. It is placed once and does not follow
  // whoever moves on.
  customerFeelingControllerTransform->SetPosition(who.Position());
  customerFeelingController->Show(feel);
}

void ThiefHackerGameEvent::PlayEffect(engine::ParticleSystem& effect) {
  effect.Self().SetPosition(thiefHacker->Self().Position());
  effect.Play();
}

void ThiefHackerGameEvent::DestroyStolenCoins() {
  while (const Ref<ItemReference> coin = thiefHackerStorageController->GetItem()) coin->DestroyAnimation();
}

}  // namespace pelmora::thief_hacker

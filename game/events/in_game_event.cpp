#include "game/events/in_game_event.h"

#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/simulation/player/player.h"

namespace pelmora {
namespace {

constexpr float kSecondsAtVictim = 2;
constexpr int kLocationNotShown = -1;

}  // namespace

void InGameEvent::OnFirstRun() {
  importantEvent = eventData->hasWarning;
  gameActionsManager = Locate<GameActionsManager>();
  player = Locate<Player>();
  if (eventData->deactivate) return;
  _arrowOnScreenManager = Locate<ArrowOnScreenManager>();
  _player = Locate<Player>();
  _cameraManager = Locate<CameraManager>();
  Init();
  ArmCheck(eventData->time);
}

void InGameEvent::Init() {
  Initialized = true;
  gameEventSaveUniqueID = SaveManager::GetOccurrenceLocShowedUniqueID();
}

void InGameEvent::ArmCheck(float delay) {
  FunctionTimer::Remove(checkTimer);
  checkTimer = FunctionTimer::Create({this, [this] { OnCheckOccurrence(); }}, delay);
}

bool InGameEvent::LocationShown() const {
  return !gameEventSaveUniqueID.empty() &&
         SaveManager::Load<int>(gameEventSaveUniqueID, kLocationNotShown) != kLocationNotShown;
}

void InGameEvent::StoreLocationShown() const {
  if (!gameEventSaveUniqueID.empty()) SaveManager::Save(gameEventSaveUniqueID, 0);
}

bool InGameEvent::HasWarning() const {
  const ShowOccurrenceLocationTime when = eventData->showOccurrenceLocationTime;
  return eventData->hasWarning && (when == ShowOccurrenceLocationTime::EveryTime ||
                                   (when == ShowOccurrenceLocationTime::Once && !LocationShown()));
}

void InGameEvent::OnCheckOccurrence() {
  const bool once = eventData->showOccurrenceLocationTime == ShowOccurrenceLocationTime::Once;
  const bool queued = importantEvent && once && (LocationShown() || !gameActionHasBeenSetup);
  if (queued) {
    gameActionHasBeenSetup = true;
    // Ends an earlier run of the same entry that is still in the queue.
    gameActionReference.End();
    gameActionReference.OnStartAction = {this, [this] {
                                           turnIsWaiting = false;
                                           Occurrence();
                                         }};
    gameActionsManager->AddGameAction(gameActionReference, false);
    turnIsWaiting = true;
  } else {
    Occurrence();
  }
  SetData();
}

void InGameEvent::SetVictimTransform(Ref<Object> victimTransform) {
  if (!eventData->hasWarning) throw InvalidOperation("hasWarning: The event doesn't have warning");
  // Only an entry that was queued has an id of its own: another action may hold the one it has before.
  if (importantEvent && gameActionHasBeenSetup) gameActionsManager->ActiveGameAction(gameActionReference.id);
  _victimTransform = victimTransform;
}

void InGameEvent::Occurrence() {
  OccurrenceIsActive = true;
  if (!eventData->hasWarning) return;
  // A round that began without a victim may be started again by its turn in the queue once the victim has come: the
  // warning is then handled here, and not a second time by the wait, which would end the turn in mid-flight.
  waitForVictim.Clear();
  if (_victimTransform) {
    HandleWarning();
    return;
  }
  // The turn that an earlier round left waiting is started once the victim is set: the warning comes then, in turn,
  // and not beside another action's camera.
  if (turnIsWaiting) return;
  waitForVictim =
      FunctionCondition::Create({this, [this] { HandleWarning(); }}, [this] { return bool(_victimTransform); });
}

bool InGameEvent::HandleWarning() {
  if (!eventData->hasWarning) {
    OnEndActionGameActionReference();
    return false;
  }
  if (eventData->showArrow) _arrowId = _arrowOnScreenManager->ShowArrow(_victimTransform, eventData->warningArrowColor);
  if (!HasWarning()) {
    OnEndActionGameActionReference();
    return false;
  }
  MoveCamera({this, [this] { _cameraManager->StartComBack(kSecondsAtVictim); }},
             {this, [this] { OnEndActionGameActionReference(); }});
  StoreLocationShown();
  return true;
}

void InGameEvent::MoveCamera(Callback<> onStart, Callback<> onEnd) {
  _player->ForceTask(true);
  _cameraManager->StartShowTarget(_victimTransform, 0, {}, std::move(onStart), {}, std::move(onEnd));
}

void InGameEvent::OnEndActionGameActionReference() {
  player->ForceTask(false);
  turnIsWaiting = false;
  gameActionReference.End();
}

void InGameEvent::AbandonOccurrence() {
  waitForVictim.Clear();
  if (gameActionHasBeenSetup) gameActionReference.End();
  // With no turn left in the queue, the next round asks for a new one, rather than fly the camera beside another's.
  turnIsWaiting = gameActionHasBeenSetup = false;
  OccurrencePassed();
}

void InGameEvent::OccurrencePassed() {
  OccurrenceIsActive = false;
  ArmCheck(eventData->repeatRate);
  if (eventData->hasWarning && eventData->showArrow) {
    _arrowOnScreenManager->HideArrow(_arrowId);
    _arrowId = -1;
    _victimTransform = {};
  }
}

}  // namespace pelmora

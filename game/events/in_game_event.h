#pragma once

#include "framework/actions/game_actions_manager.h"
#include "framework/timing/function_updater.h"
#include "game/events/in_game_events_data.h"

namespace pelmora {

class ArrowOnScreenManager;
class CameraManager;
class Player;

/// A timed event that interrupts the idle play of a city: it waits, picks a victim, warns the player of it (an arrow,
/// a camera flight) and, once its kind reports the occurrence over, waits again. An important event (one with a
/// warning) takes its turn in the game action queue. Each kind says how a victim is chosen and when it is over.
class InGameEvent : public Component {
 public:
  /// The victim is known: the warning can go ahead. Throws unless the event has a warning.
  void SetVictimTransform(Ref<Object> victimTransform);

  /// Freezes the player and flies the camera to the victim: `onStart` on arrival, `onEnd` once it is back.
  void MoveCamera(Callback<> onStart, Callback<> onEnd);

  bool HasWarning() const;
  bool OthersCanActive() const { return !eventData->OA_NA || OccurrenceIsActive; }

  const InGameEventsData& EventData() const { return *eventData; }
  Ref<Object> VictimTransform() const { return _victimTransform; }

  bool Initialized = false;
  bool OccurrenceIsActive = false;  ///< It has begun and not passed.

 protected:
  /// Chooses the victim.
  virtual void SetData() = 0;
  virtual void OnCheckOccurrence();

  /// The kind's report that the occurrence is over: wait `repeatRate`, then check again.
  virtual void OccurrencePassed();
  virtual void Init();
  virtual void Occurrence();

  /// Answers whether a camera flight began.
  virtual bool HandleWarning();

  /// Gives the player back and frees the action queue.
  virtual void OnEndActionGameActionReference();

  /// The location has been shown once already, on a save that has seen it.
  bool LocationShown() const;
  void StoreLocationShown() const;
  void ArmCheck(float delay);

  /// Gives up an occurrence that found no victim: nothing stays waiting for one, in the action queue or otherwise,
  /// and the next check comes after `repeatRate`.
  void AbandonOccurrence();

  Asset<InGameEventsData> eventData;
  Ref<Object> _victimTransform;
  Ref<ArrowOnScreenManager> _arrowOnScreenManager;
  int _arrowId = -1;
  Ref<Player> _player;
  Ref<CameraManager> _cameraManager;
  std::string gameEventSaveUniqueID;
  bool importantEvent = false;
  Ref<Player> player;
  GameActionReference gameActionReference{GameActionType::Other};
  Ref<GameActionsManager> gameActionsManager;
  bool gameActionHasBeenSetup = false;

 private:
  void OnFirstRun() override;

  FrameFunction checkTimer;
  FunctionCondition::OperationCondition waitForVictim;
  bool turnIsWaiting = false;  ///< Its entry is in the action queue and has not started.

  BIND_FIELDS(eventData)
};

}  // namespace pelmora

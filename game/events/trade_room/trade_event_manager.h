#pragma once

#include "framework/timing/time_counter_system.h"
#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

class CameraManager;
class EndTradeEventDialog;
class Player;
class ProgressBar;
class TimeScaleManager;
class TradeEventRoom;

/// Runs the trade room's time: its start dialog, its countdown on the heads-up display, the room's own display and
/// camera, and the end dialog.
class TradeEventManager : public Component {
 public:
  /// Called by the room when it first runs.
  void SetRoom(TradeEventRoom& room);

  /// The start dialog's button.
  void StartEvent();

  /// The fee is paid: the start spot shows.
  void FeeWasPaid();

  /// Hides the start dialog, so that the player may walk off the spot.
  void OnClickCloseStartDialog();

  void OnClickGetExtraReward();
  void OnClickSkipExtraReward();

  int64_t RemainingTime() const { return timer; }
  bool IsCounting() const { return timeCounterSystem.IsActive(); }

 private:
  void OnWake() override;

  void OnPlayerEnterToRoom();
  void OnPlayerExitFromRoom();
  void OnSafeAreaEnter();
  void OnSafeAreaExit();
  void OnStartPlaceChanged(bool entered);
  void OnChangeEventTimer(int64_t time);
  void OnChangeTimeScale();
  void OnEndEvent();

  std::vector<Ref<engine::Label>> eventTimerTexts;
  Ref<ProgressBar> evenTimerProgressBar;
  Ref<Object> timerInMainUI;
  Ref<Object> mainUI;
  Ref<Object> eventUI;
  Ref<Object> startDialog;
  Ref<EndTradeEventDialog> endTradeEventDialog;
  int xExtraReward = 2;

  Ref<TradeEventRoom> tradeEventRoom;
  TimeCounterSystem timeCounterSystem;
  Ref<TimeScaleManager> timeScaleManager;
  Ref<CameraManager> cameraManager;
  Ref<Player> player;
  int64_t timer = 0;  ///< The last remaining time shown.

  BIND_FIELDS(eventTimerTexts, evenTimerProgressBar, timerInMainUI, mainUI, eventUI, startDialog, endTradeEventDialog,
              xExtraReward)
  BIND_METHODS(StartEvent, OnClickCloseStartDialog, OnClickGetExtraReward, OnClickSkipExtraReward)
};

}  // namespace pelmora

/*
 * Leads a trade from the paid fee to the end dialog, while the room itself handles prices and
 * goods. FeeWasPaid shows the start spot, stepping on it opens the start dialog, and that dialog's
 * button calls StartEvent, which starts the countdown and the room together. When the countdown
 * finishes, OnEndEvent closes the room and reports the result. The room's enter and exit events
 * switch the display and the camera. The last reported time is kept so that a halted countdown can
 * resume.
 */
#include "game/events/trade_room/trade_event_manager.h"

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "framework/timing/time_scale_manager.h"
#include "framework/widgets/progress_bar.h"
#include "game/events/trade_room/end_trade_event_dialog.h"
#include "game/events/trade_room/trade_event_room.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

void TradeEventManager::OnWake() {
  player = Locate<Player>();
  cameraManager = Locate<CameraManager>();
  timeScaleManager = Locate<TimeScaleManager>();
  timeScaleManager->OnChangeTimeScale.Add(this, &TradeEventManager::OnChangeTimeScale);
}

void TradeEventManager::SetRoom(TradeEventRoom& room) {
  tradeEventRoom = room;
  room.OnPlayerEnterToRoom.Add(this, &TradeEventManager::OnPlayerEnterToRoom);
  room.OnPlayerExitFromRoom.Add(this, &TradeEventManager::OnPlayerExitFromRoom);
  room.OnPlayerEnterToSafeAreaRoom.Add(this, &TradeEventManager::OnSafeAreaEnter);
  room.OnPlayerExitFromSafeAreaRoom.Add(this, &TradeEventManager::OnSafeAreaExit);
  room.StartPlaceDialog->OnChangeState.Add(this, &TradeEventManager::OnStartPlaceChanged);
  // The start spot stays hidden until FeeWasPaid.
  room.StartPlaceDialog->Self().SetActive(false);
}

void TradeEventManager::OnPlayerEnterToRoom() {
  mainUI->SetActive(false);
  eventUI->SetActive(true);
  cameraManager->EnterRoom();
}

// Also raised by TradeEventRoom::EndEvent when it puts the player out, so it has to undo
// everything that entering changed.
void TradeEventManager::OnPlayerExitFromRoom() {
  mainUI->SetActive(true);
  eventUI->SetActive(false);
  cameraManager->ExitRoom();
}

void TradeEventManager::OnSafeAreaEnter() { cameraManager->ShowTarget(tradeEventRoom->EventRoomTransform, 0); }

void TradeEventManager::OnSafeAreaExit() { cameraManager->StartComBack(0); }

void TradeEventManager::OnStartPlaceChanged(bool entered) {
  // Walking off the spot does not close the dialog; its buttons do.
  if (entered) startDialog->SetActive(true);
}

void TradeEventManager::FeeWasPaid() { tradeEventRoom->StartPlaceDialog->Self().SetActive(true); }

void TradeEventManager::OnClickCloseStartDialog() { startDialog->SetActive(false); }

void TradeEventManager::StartEvent() {
  // Subscribed for one run only: OnEndEvent removes both handlers, so a second trade does not get
  // each tick twice.
  timeCounterSystem.OnTimeChange.Add(this, &TradeEventManager::OnChangeEventTimer);
  timeCounterSystem.OnTimeFinished.Add(this, &TradeEventManager::OnEndEvent);
  startDialog->SetActive(false);
  tradeEventRoom->StartPlaceDialog->Self().SetActive(false);
  timerInMainUI->SetActive(true);

  const int eventTime = tradeEventRoom->tradeEventInfo->EventTime;
  timeCounterSystem.Timer(eventTime, 1);
  evenTimerProgressBar->Refresh(0, 1);
  evenTimerProgressBar->Refresh(1, 1, true, static_cast<float>(eventTime));
  tradeEventRoom->StartEvent();
}

void TradeEventManager::OnChangeEventTimer(int64_t time) {
  // OnChangeTimeScale restarts the countdown from this value.
  timer = time;
  for (const Ref<engine::Label>& text : eventTimerTexts) text->SetText(TimeToString(time));
}

// Halts the countdown while game time stands still and resumes it from the last reported time, so
// a stop at 42 continues from 42. The IsActive test keeps a change between two running speeds from
// restarting a countdown that is already going, and ActiveEvent keeps one from starting outside a
// trade.
void TradeEventManager::OnChangeTimeScale() {
  if (Time().Scale() <= 0) {
    timeCounterSystem.Stop();
  } else if (tradeEventRoom && tradeEventRoom->ActiveEvent && !timeCounterSystem.IsActive()) {
    timeCounterSystem.Timer(timer, 1);
  }
}

void TradeEventManager::OnEndEvent() {
  timeCounterSystem.OnTimeChange.Remove(this, &TradeEventManager::OnChangeEventTimer);
  timeCounterSystem.OnTimeFinished.Remove(this, &TradeEventManager::OnEndEvent);
  timerInMainUI->SetActive(false);
  TradeEventRoom& room = *tradeEventRoom;
  // Must come before the dialog is filled: this call moves the remaining coins and money to the
  // reward storage and pile, where the "after" figures are read.
  room.EndEvent();
  timeCounterSystem.Stop();
  cameraManager->StartComBack(0);
  // The "before" figures are the capacities of the fee spots, since the fee spots themselves were
  // emptied when the fee was complete.
  endTradeEventDialog->Show(room.ItemStorageForRoomCost->Capacity, room.MoneyPlaceControllerForRoomCost->Capacity,
                            room.ItemStorageForReward->TotalItemCount(),
                            room.MoneyPlaceControllerForReward->MoneyCount);
}

void TradeEventManager::OnClickGetExtraReward() { tradeEventRoom->TransferReward(xExtraReward); }

void TradeEventManager::OnClickSkipExtraReward() { tradeEventRoom->TransferReward(1); }

}  // namespace pelmora

/*
 * Writes a trade's before and after figures into labels and queues the opening as a game action.
 * The action manager runs Open when the dialog's turn comes, and closing it ends the action.
 */
#include "game/events/trade_room/end_trade_event_dialog.h"

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"

namespace pelmora {

void EndTradeEventDialog::OnWake() { gameActionReference.OnStartAction = {this, &EndTradeEventDialog::Open}; }

void EndTradeEventDialog::Show(int beforeItemCount, int beforeMoneyCount, int afterItemCount, int afterMoneyCount) {
  beforeItemCountText->SetText(ToGroupedFormat(beforeItemCount));
  beforeMoneyCountText->SetText(ToGroupedFormat(beforeMoneyCount));
  afterItemCountText->SetText(ToGroupedFormat(afterItemCount));
  afterMoneyCountText->SetText(ToGroupedFormat(afterMoneyCount));
  // One that is already waiting or open shows the new numbers.
  if (!gameActionReference.active) Locate<GameActionsManager>()->AddGameAction(gameActionReference, true);
}

void EndTradeEventDialog::Open() { dialogObject->SetActive(true); }

void EndTradeEventDialog::OnClickCloseDialog() {
  dialogObject->SetActive(false);
  // Show queues the dialog only while this action is inactive, so closing has to end it.
  gameActionReference.End();
}

}  // namespace pelmora

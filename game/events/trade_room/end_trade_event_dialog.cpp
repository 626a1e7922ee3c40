#include "game/events/trade_room/end_trade_event_dialog.h"

#include "engine/ui/label.h"
#include "framework/registry/service_locator.h"

namespace pelmora {

void EndTradeEventDialog::OnWake() { gameActionReference.OnStartAction = {this, &EndTradeEventDialog::Open}; }

void EndTradeEventDialog::Show(int beforeItemCount, int beforeMoneyCount, int afterItemCount, int afterMoneyCount) {
  beforeItemCountText->SetText(std::to_string(beforeItemCount));
  beforeMoneyCountText->SetText(std::to_string(beforeMoneyCount));
  afterItemCountText->SetText(std::to_string(afterItemCount));
  afterMoneyCountText->SetText(std::to_string(afterMoneyCount));
  // One that is already waiting or open shows the new numbers.
  if (!gameActionReference.active) Locate<GameActionsManager>()->AddGameAction(gameActionReference, true);
}

void EndTradeEventDialog::Open() { dialogObject->SetActive(true); }

void EndTradeEventDialog::OnClickCloseDialog() {
  dialogObject->SetActive(false);
  gameActionReference.End();
}

}  // namespace pelmora

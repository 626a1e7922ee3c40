/*
 * Fills the prize dialog from a list and runs the purchase of one prize from it. Open rebuilds the
 * rows, each under the group that its record calls for; a click on a row arrives in
 * OnItemSelected, which remembers the row and shows the buy panel, and OnClickBuy checks the
 * balance and sends the claim. The answer lands in Bought or Refused, which change the row's own
 * record and let MoveCurrent regroup it without a new list. The chosen row is the state these
 * steps share, and it can be gone when the answer arrives.
 */
#include "online/limited_prizes/limited_prizes_dialog.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/device/keslin_android_helper.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/layout_components.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "online/limited_prizes/limited_prizes_item_reference.h"
#include "online/limited_prizes/limited_prizes_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

// Either code makes Refused move the prize to the off group; other codes leave the dialog as it
// is.
constexpr int kSoldOut = 9;
constexpr int kSoldOutToo = 10;

const PlayerServerData& Account() { return *ServerManager::PlayerServerData; }

bool IsOpenToBuy(const LimitedReward& reward) { return reward.isExpired == 0 && reward.checkState == 0; }

}  // namespace

void LimitedPrizesDialog::OnWake() {
  dialog->SetActive(false);
  buyPanel->SetActive(false);
}

// The check state decides first, and isExpired counts only while it is 0: 0 with isExpired 1 goes
// to offItemParent, while 2 goes to checkerItemParent whatever isExpired holds.
Object& LimitedPrizesDialog::ParentFor(const LimitedReward& reward) const {
  switch (reward.checkState) {
    case 0: return reward.isExpired == 1 ? *offItemParent : *readyItemParent;
    case 1:
    case 2:
    case 4: return *checkerItemParent;
    case 3: return *claimedItemParent;
    default: return *offItemParent;  // A state that the game does not know is nothing to buy.
  }
}

void LimitedPrizesDialog::Open(const LimitedRewardList& list) {
  dialog->SetActive(true);
  // The click handlers use this reference without a check, so they rely on Open having run first.
  if (!limitedPrizesManager) limitedPrizesManager = Locate<LimitedPrizesManager>();
  vantrelAmountText->SetText(ToGroupedFormat(Account().starCoins));
  buyPanel->SetActive(false);
  // The rows are about to be destroyed, so the choice is dropped; the answer to a claim still on
  // its way then finds no row to move.
  currentLimitedPrizesItemReference = nullptr;

  // The condition tests the unsigned index before lowering it, so three rows are visited as 2, 1,
  // 0 and an empty list is skipped without wrapping round.
  for (size_t i = limitedPrizesItemReferences.size(); i-- > 0;) {
    const Ref<LimitedPrizesItemReference> row = limitedPrizesItemReferences[i];
    if (!row) continue;
    row->OnClaimRequest.Remove(this, &LimitedPrizesDialog::OnItemSelected);
    row->Self().Destroy();
  }
  limitedPrizesItemReferences.clear();

  for (const LimitedReward& reward : list.rewardsList) {
    auto& row = itemTemplate.Create(ParentFor(reward)).Get<LimitedPrizesItemReference>();
    limitedPrizesItemReferences.push_back(row);
    row.OnClaimRequest.Add(this, &LimitedPrizesDialog::OnItemSelected);
    row.Refresh(reward);
  }
  // An empty list shows the message too, since none_of over nothing is true.
  messageObject->SetActive(std::ranges::none_of(list.rewardsList, IsOpenToBuy));
  CheckItemsParents();
  // The same two values that CheckPlayerRegister asks for before it lets a purchase go on.
  registerWarningObject->SetActive(Account().vtRegistered <= 0 || Account().authDone <= 0);
}

void LimitedPrizesDialog::CheckItemsParents() {
  for (const Ref<NewContentSizeFitter>& fitter : newContentSizeFitters) fitter->Refresh(0.1f);
  if (newContentSizeFitters.empty()) engine::UpdateLayout();  // The groups have moved rows: lay them out now.
}

void LimitedPrizesDialog::OnItemSelected(LimitedPrizesItemReference& row) {
  // On false, CheckPlayerRegister has already opened a registration dialog and closed this one.
  if (!limitedPrizesManager->CheckPlayerRegister()) return;
  currentLimitedPrizesItemReference = row;
  const LimitedReward& reward = row.Reward();
  loadingIconObject->SetActive(true);
  iconObject->SetActive(false);
  if (!reward.coinImage.empty()) picture.Load(*this, reward.coinImage, icon, iconObject, loadingIconObject);
  prizesAmountText->SetText(reward.coinName + " " + reward.coinAmount);
  farsiNameText->SetText(reward.coinNameFa);
  remainingCountText->SetText(ToGroupedFormat(reward.capacity));
  // One set of slots serves each prize in turn, so the colour is not kept: a price left red by a
  // dear prize must turn white for one that the player can afford.
  ShowPrizePrice(productCostReferences, reward.price, false);
  buyPanel->SetActive(true);
}

void LimitedPrizesDialog::OnClickBuy() {
  if (!currentLimitedPrizesItemReference) return;
  const LimitedReward& reward = currentLimitedPrizesItemReference->Reward();
  if (!Locate<ShopManager>()->CanBuy(CostType::VantrelCoin, reward.price)) {
    Locate<NotEnoughItem_Dialog>()->Open(CostType::VantrelCoin, {this, &LimitedPrizesDialog::OnClickCloseDialog});
    return;
  }
  // Nothing changes here yet: the row and the balance shown wait for the server's answer.
  Locate<ServerManager>()->PlayerClaimLimitedReward(reward.id, {this, &LimitedPrizesDialog::Bought},
                                                    {this, &LimitedPrizesDialog::Refused});
}

// Redraws the chosen row from its own record and puts it under another group. The caller must have
// changed the record and checked that a row is chosen, as it is dereferenced here without a test.
// The layout and the message come after the move because both depend on where the row now stands.
void LimitedPrizesDialog::MoveCurrent(Object& parent) {
  LimitedPrizesItemReference& row = *currentLimitedPrizesItemReference;
  row.Refresh(row.Reward());
  row.Self().SetParent(parent, engine::Keep::Local);
  CheckItemsParents();
  // The row that moved away may have been the last one left to buy.
  const bool noneLeft =
      std::ranges::none_of(limitedPrizesItemReferences, [this](const Ref<LimitedPrizesItemReference>& r) {
        return r && r->Self().Parent() == readyItemParent.Get() && IsOpenToBuy(r->Reward());
      });
  messageObject->SetActive(noneLeft);
  buyPanel->SetActive(false);
}

void LimitedPrizesDialog::Bought(const ClaimLimitedReward& answer) {
  vantrelAmountText->SetText(ToGroupedFormat(answer.starCoins));
  ToastManager::instance->PlayToast("جایزه شما در لیست بررسی قرار گرفت");
  // The balance and the toast hold even when the row is gone; only the move needs it.
  if (!currentLimitedPrizesItemReference) return;
  currentLimitedPrizesItemReference->Reward().checkState = 1;
  MoveCurrent(*checkerItemParent);
}

void LimitedPrizesDialog::Refused(int code) {
  if (code != kSoldOut && code != kSoldOutToo) return;
  ToastManager::instance->PlayToast("این جایزه تمام شده!");
  if (!currentLimitedPrizesItemReference) return;
  // Set before the move, which redraws from this record: with isExpired at 1, StateOf gives Off
  // even if some stock is left.
  currentLimitedPrizesItemReference->Reward().isExpired = 1;
  MoveCurrent(*offItemParent);
}

void LimitedPrizesDialog::OnClickWallet() {
  if (!limitedPrizesManager->CheckPlayerRegister()) return;
  KeslinAndroidHelper::instance->OpenWebPage(Account().vtRegisterLink);
  OnClickCloseDialog();
}

void LimitedPrizesDialog::OnClickRegister() { limitedPrizesManager->CheckPlayerRegister(); }

void LimitedPrizesDialog::OnClickCloseDialog() {
  OnClose.Raise();
  buyPanel->SetActive(false);
  dialog->SetActive(false);
}

}  // namespace pelmora

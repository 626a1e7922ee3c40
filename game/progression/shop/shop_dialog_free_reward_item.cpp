/*
 * Draws one reward of the cycle: its amount once, its state on each refresh.
 */
#include "game/progression/shop/shop_dialog_free_reward_item.h"

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"

namespace pelmora {

void ShopDialogFreeRewardItem::Initialize() {
  if (!RewardsInfo.empty()) rewardAmount->SetText(ToKMBFormat(RewardsInfo.front().Amount));
}

// Lock, UnLock and Progressing look the same: both marks are off.
void ShopDialogFreeRewardItem::Refresh(RewardState state) {
  readyObjectReward->SetActive(state == RewardState::ReadyForClaim);
  claimedObjectReward->SetActive(state == RewardState::Claimed);
}

}  // namespace pelmora

#pragma once

#include "game/progression/level/level_up_reward_info.h"

namespace engine {
class Label;
}

namespace pelmora {

/// Where a reward of the free-reward cycle stands.
enum class RewardState { Lock, UnLock, Progressing, ReadyForClaim, Claimed };

/// One reward of the shop's free-reward cycle.
class ShopDialogFreeRewardItem : public Component {
 public:
  /// Shows the amount of its first reward.
  void Initialize();
  void Refresh(RewardState state);

  std::vector<RewardData> RewardsInfo;

 private:
  Ref<Object> readyObjectReward;
  Ref<Object> claimedObjectReward;
  Ref<engine::Label> rewardAmount;

  BIND_FIELDS(readyObjectReward, claimedObjectReward, RewardsInfo, rewardAmount)
};

}  // namespace pelmora

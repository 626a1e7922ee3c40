#pragma once

#include <memory>

#include "framework/actions/game_actions_manager.h"
#include "game/progression/level/level_up_reward_info.h"

namespace engine {
class Label;
}

namespace pelmora {

class ProgressBar;

/// A city's level table.
struct PlayerLevelInfo {
  std::vector<int> XpRequired;  ///< The experience at which each level after the first begins, ascending.

  BIND_FIELDS(XpRequired)
};

/// The player's experience in the active city, the level that follows from it, and the levels' rewards.
class PlayerLevelManager : public Component {
 public:
  /// Takes the registered city's tables and its saved experience. Once the city's buildings stand, each reward that
  /// the record still owes is offered again, oldest first.
  void Initialize();

  /// Counts at once, and queues the gain's celebration. Answers whether it brought a level-up, whose reward the city's
  /// record owes from now on: the save that keeps the experience keeps the debt with it.
  bool AddXp(int xp);

  /// Pays for the level-up that is being celebrated, saves the wallet with the paid debt, and lets the action queue go
  /// on. With none, it calls `OnFail`.
  void GiveTheRewards(Callback<> OnSuccess, Callback<> OnFail, bool twice);

  /// How many thresholds the experience has reached. The player sees one more.
  int GetPlayerLevel() const;

  /// The threshold that the bar shows. Reaching the last one does not change it, and so is no level-up.
  int PlayerLevelInfoIndex() const;
  bool MaxLevel() const { return GetPlayerLevel() >= Count(playerLevelInfo->XpRequired); }

  /// The level index of the level-up that waits for its reward; without one, the current index. A gain queued after it
  /// may already have moved the experience on.
  int CelebratedLevelIndex() const { return unclaimed ? unclaimed->levelIndex : PlayerLevelInfoIndex(); }

  /// The level-ups whose rewards have not been paid: waiting for their turn in the action queue, or for the claim.
  int UnpaidLevelUps() const;

  int PLayerXp = 0;

  // One of the two is raised for each gain, when its turn in the action queue comes.
  Event<> OnLevelUp;
  Event<> OnAddXp;

 private:
  /// Each gain has its own place in the queue, so that two in a row neither lose nor repeat a reward.
  struct Gain : GameActionReference {
    Gain() : GameActionReference(GameActionType::LevelUpDialog) {}

    int xp = 0;
    int levelIndex = 0;
    bool isLevelUp = false;
    bool restored = false;  ///< An unclaimed level-up of an earlier run: only its reward is left to give.
    bool paid = false;      ///< Its reward is in the wallet, and the gain is about to end.
  };

  void OfferRewardsOwed();
  void QueueGain(std::unique_ptr<Gain> made);
  void StartGain(Gain& gain);
  void EndGain(Gain& gain);
  std::vector<int>& RewardsOwed();
  /// Saves the wallet and the record without the debt of that level, in one commit.
  void SavePaid(int levelIndex);
  /// SavePaid for the levels whose gems the server has paid, once its answer is in the account.
  void SavePaidByServer();
  void RefreshUi(bool withAnimation);

  OptionalAsset<LevelUpRewardInfo> levelUpRewardInfo;
  OptionalAsset<PlayerLevelInfo> playerLevelInfo;
  OptionalRef<Object> upgradePlayerDialog;  ///< Claims the reward. Without it the reward is paid at once.
  OptionalRef<engine::Label> levelText;
  OptionalRef<engine::Label> xpText;
  OptionalRef<ProgressBar> progressBar;
  std::vector<std::unique_ptr<Gain>> gains;
  Ref<Gain> unclaimed;
  std::vector<int> paidByServer;  ///< Level indices whose gems the server has paid, before its answer is applied.

  BIND_FIELDS(playerLevelInfo, upgradePlayerDialog, levelText, xpText, progressBar)
};

}  // namespace pelmora

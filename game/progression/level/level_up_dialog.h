#pragma once

#include "framework/prices/price_slots.h"
#include "game/progression/level/level_up_item.h"

namespace pelmora {

/// Tells the player what the new level brings and pays its reward when they claim it. It sits on the object that the
/// level manager shows, and fills itself each time it is shown.
class LevelUpDialog : public Component {
 public:
  /// The claim button's: pays the reward, and closes once it has been paid.
  void EarnRewards();

  Event<> OnDialogClosed;

 private:
  void OnEnable() override;
  void OnFirstRun() override;

  void Fill();
  void Close();

  Ref<Object> levelUpItemParent;
  std::vector<Ref<LevelUpItem>> lvLUpItems;
  std::vector<ProductRewardReference> rewardReferences;
  Ref<engine::Label> lvLNumberTxt;
  Ref<engine::Image> moniesImage;

  BIND_FIELDS(levelUpItemParent, lvLUpItems, rewardReferences, lvLNumberTxt, moniesImage)
  BIND_METHODS(EarnRewards)
};

}  // namespace pelmora

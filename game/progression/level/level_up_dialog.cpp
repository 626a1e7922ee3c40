/*
 * Shows what the reached level brings and closes once the reward has been given. Each time it is
 * enabled, Fill rebuilds the rows and the reward from the city's table. EarnRewards passes Close
 * to GiveTheRewards, so the dialog stays open until that calls back.
 */
#include "game/progression/level/level_up_dialog.h"

#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/level/player_level_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {

void LevelUpDialog::OnFirstRun() { moniesImage->SetSprite(Locate<UIManager>()->MoniesSprite); }

void LevelUpDialog::OnEnable() { Fill(); }

void LevelUpDialog::Fill() {
  const int level = Locate<PlayerLevelManager>()->CelebratedLevelIndex();
  // Levels count from 0 and the table starts at level 1: level 1 reads entry 0 and is shown as 2
  // below.
  const LevelUpRewardInfo::LevelUPInfo& entry = At(Locate<CityController>()->levelUpRewardInfo->rewardData, level - 1);

  // Rows are reused between levels, so all are hidden first. Row i belongs to element i, and a
  // skipped element leaves its row hidden.
  for (const Ref<LevelUpItem>& row : lvLUpItems) row->Self().SetActive(false);
  bool anyShown = false;
  for (int i = 0; i < Count(entry.UIElements); ++i) {
    const LevelUpRewardInfo::UIElem& element = entry.UIElements[i];
    LevelUpItem& row = *At(lvLUpItems, i);
    // A raw text is written for the region-bound edition only; the other shows the localised lines alone.
    if (element.localizedString.IsEmpty()) {
      if (!ServerManager::LocalIp->iran) continue;
      row.txt->SetText(element.Txt);
    } else {
      row.txt->SetText(element.localizedString);
    }
    row.img->SetSprite(element.Img);
    row.Self().SetActive(true);
    anyShown = true;
  }
  levelUpItemParent->SetActive(anyShown);
  lvLNumberTxt->SetText(std::to_string(level + 1));

  const RewardData& reward = entry.rewardData;
  if (!ShowReward(rewardReferences, reward.rewardType, ToGroupedFormat(reward.Amount))) {
    throw std::logic_error("RewardType: Please make a UI for the specified reward type");
  }
}

void LevelUpDialog::EarnRewards() {
  Locate<PlayerLevelManager>()->GiveTheRewards({this, &LevelUpDialog::Close}, {}, false);
}

void LevelUpDialog::Close() {
  Self().SetActive(false);
  OnDialogClosed.Raise();
}

}  // namespace pelmora

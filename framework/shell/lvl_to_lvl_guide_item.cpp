/*
 * Fills one guide row each time it is enabled: the lock from the player's level, then the tile and
 * text from the active city's reward table. OnEnable relies on the level manager that OnWake
 * located.
 */
#include "framework/shell/lvl_to_lvl_guide_item.h"

#include <stdexcept>

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/cities/city_manager.h"
#include "game/progression/level/level_up_reward_info.h"
#include "game/progression/level/player_level_manager.h"

namespace pelmora {

void LvlToLvlGuideItem::OnWake() { playerLevelManager = Locate<PlayerLevelManager>(); }

void LvlToLvlGuideItem::OnEnable() {
  // The stored level counts from 0, the required one from 1: at index 3, row 4 is open and row 5
  // locked.
  lockMark->SetActive(playerLevelManager->GetPlayerLevel() + 1 < requiredLvl);
  ShowReward();
}

void LvlToLvlGuideItem::ShowReward() {
  // Entry k of a city's table is paid on reaching level index k + 1, which the player sees as level k + 2.
  const std::vector<LevelUpRewardInfo::LevelUPInfo>& rewards = Locate<CityController>()->levelUpRewardInfo->rewardData;
  // Row 2 reads entry 0; row 1 gives -1 and is hidden.
  const int entry = requiredLvl - 2;
  if (entry < 0 || entry >= Count(rewards)) {
    Self().SetActive(false);  // The city has no such level.
    return;
  }
  const RewardData& reward = rewards[entry].rewardData;

  const CityManager& cities = *Locate<CityManager>();
  const Asset<CityInfo> city = cities.CurrentCityInfo();
  const bool opensNextCity = city->GoNewMapAfterLevel == requiredLvl - 1 && city->Id != cities.CityInfos.back()->Id;

  const RewardLine* shown = nullptr;
  // Runs on after a match so that the other kinds' tiles are switched off; the first matching line
  // wins.
  for (const RewardLine& line : rewardLines) {
    const bool isIt = !shown && line.rewardType == reward.rewardType;
    if (isIt) shown = &line;
    line.tile->SetActive(isIt && !opensNextCity);
  }
  if (!shown) throw std::logic_error("rewardLines: the level guide has no line for the reward of its level");
  newCityTile->SetActive(opensNextCity);
  const std::string amount = ToGroupedFormat(reward.Amount);
  rewardText->SetText((opensNextCity ? shown->textToNewCity : shown->text).With(amount));
}

}  // namespace pelmora

#include "framework/shell/lvl_to_lvl_guide_item.h"

#include "framework/registry/service_locator.h"
#include "game/progression/level/player_level_manager.h"

namespace pelmora {

void LvlToLvlGuideItem::OnWake() { playerLevelManager = Locate<PlayerLevelManager>(); }

void LvlToLvlGuideItem::OnEnable() { lockMark->SetActive(playerLevelManager->GetPlayerLevel() + 1 < requiredLvl); }

}  // namespace pelmora

#pragma once

#include "engine/text/localized_string.h"
#include "framework/prices/product_cost.h"
#include "framework/vocabulary.h"

namespace engine {
class Label;
}

namespace pelmora {

class PlayerLevelManager;

/// One row of the level guide. Each time it is shown, it says what its level pays in the active city, from the city's
/// own table of rewards, and is marked as locked unless the player has reached its level.
class LvlToLvlGuideItem : public Component {
 public:
  /// How the row tells one kind of reward.
  struct RewardLine {
    RewardType rewardType = RewardType::Property;
    Ref<Object> tile;                       ///< Shown for this kind alone.
    engine::LocalizedString text;           ///< "{0} money".
    engine::LocalizedString textToNewCity;  ///< The same on the level that opens the next city.

    BIND_FIELDS(rewardType, tile, text, textToNewCity)
  };

 private:
  void OnWake() override;
  void OnEnable() override;

  void ShowReward();

  int requiredLvl = 1;  ///< As the player sees levels: from 1.
  Ref<Object> lockMark;
  Ref<engine::Label> rewardText;
  std::vector<RewardLine> rewardLines;
  Ref<Object> newCityTile;  ///< In place of the reward's tile on the level that opens the next city.
  Ref<PlayerLevelManager> playerLevelManager;

  BIND_FIELDS(requiredLvl, lockMark, rewardText, rewardLines, newCityTile)
};

}  // namespace pelmora

#pragma once

#include "engine/text/localized_string.h"
#include "framework/prices/product_cost.h"
#include "framework/progress/property_type.h"
#include "framework/vocabulary.h"

namespace engine {
class Sprite;
}

namespace pelmora {

/// An amount of money or gems that the player is given.
struct RewardData {
  RewardType rewardType = RewardType::Property;
  PropertyType propertyType = PropertyType::Money;  ///< Of a Property reward.
  int Amount = 0;

  BIND_FIELDS(rewardType, propertyType, Amount)
};

/// What each level of a city brings.
struct LevelUpRewardInfo {
  /// One line of the level-up dialog.
  struct UIElem {
    Asset<engine::Sprite> Img;
    engine::LocalizedString localizedString;
    std::string Txt;  ///< For the region-bound edition, when there is no localised text.

    BIND_FIELDS(Img, localizedString, Txt)
  };

  /// The reward and the news of one level.
  struct LevelUPInfo {
    RewardData rewardData;
    std::vector<UIElem> UIElements;

    BIND_FIELDS(rewardData, UIElements)
  };

  std::vector<LevelUPInfo> rewardData;  ///< Entry k is for reaching level index k + 1.

  BIND_FIELDS(rewardData)
};

}  // namespace pelmora

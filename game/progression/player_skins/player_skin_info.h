#pragma once

#include "engine/text/localized_string.h"
#include "framework/prices/product_cost.h"
#include "framework/progress/upgrade_level.h"
#include "framework/vocabulary.h"

namespace engine {
class Sprite;
}

namespace pelmora {

enum class RarityType { Common, Uncommon, Rare, Epic, Legendary };

/// A look for the player, with at most one bonus.
struct PlayerSkinInfo {
  int ID = 0;
  engine::LocalizedString SkinName;
  Asset<engine::Sprite> Icon;
  RarityType rarityType = RarityType::Common;
  Template SkinTemplate;
  std::vector<ProductCost> ProductCosts;  ///< One for each currency that it is offered for.
  UpgradeType upgradeType = UpgradeType::None;
  float PowerAmount = 0;  ///< Added to that power while the skin is worn.

  BIND_FIELDS(ID, SkinName, Icon, rarityType, SkinTemplate, ProductCosts, upgradeType, PowerAmount)
};

/// All the player's skins, in the shop's order.
struct PlayerSkinInfos {
  std::vector<Asset<PlayerSkinInfo>> PlayerSkinInfoArray;

  BIND_FIELDS(PlayerSkinInfoArray)
};

/// What is saved of one skin.
struct SkinsData {
  int id = 0;
  bool active = false;  ///< Worn.
  bool purchased = false;

  BIND_FIELDS(id, active, purchased)
};

}  // namespace pelmora

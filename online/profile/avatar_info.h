#pragma once

#include "framework/prices/product_cost.h"
#include "framework/vocabulary.h"

namespace engine {
class Sprite;
}

namespace pelmora {

/// One avatar that a player may wear on the server: its id, what it costs, and its picture.
struct AvatarInfo {
  int id = 0;
  ProductCost productCost{.costType = CostType::None};  ///< `None` (or `Free`): it costs nothing.
  Asset<engine::Sprite> sprite;

  bool IsFree() const { return productCost.costType == CostType::None || productCost.costType == CostType::Free; }

  BIND_FIELDS(id, productCost, sprite)
};

/// All the avatars, in the picker's order. The first is the default: what a new player wears, and what stands in for
/// an avatar that the game does not know.
struct AvatarsInfo {
  std::vector<Asset<AvatarInfo>> avatarsInfo;

  /// The first with that id, or none.
  const AvatarInfo* GetAvatarInfo(int id) const;

  /// The picture of that avatar, or of the default one; none only when there are no avatars at all.
  Asset<engine::Sprite> SpriteOf(int id) const;

  Asset<engine::Sprite> DefaultSprite() const {
    return avatarsInfo.empty() ? Asset<engine::Sprite>{} : avatarsInfo.front()->sprite;
  }
  int DefaultId() const { return avatarsInfo.empty() ? 0 : avatarsInfo.front()->id; }

  BIND_FIELDS(avatarsInfo)
};

}  // namespace pelmora

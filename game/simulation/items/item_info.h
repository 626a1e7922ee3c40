#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "framework/vocabulary.h"

namespace pelmora {

enum class ItemType {
  None = 0,
  Trash = 1,  ///< Piles up in the player's bag without limit.
  CustomersMaterials = 2,
  DigitalCurrency = 3,  ///< The coins that miners make.
  MaterialForEnergy = 4,
};

/// One kind of item, as the designer describes it.
struct ItemInfo {
  bool IsSameKind(const ItemInfo& other) const { return itemType == other.itemType && Id == other.Id; }

  ItemType itemType = ItemType::None;
  int Id = 0;             ///< The kind's number within its family.
  Template itemTemplate;  ///< Has an ItemReference that names this kind.
  Asset<engine::Sprite> Icon;
  OptionalAsset<engine::Material> ParticleMaterial;  ///< Of the particles that fly to a counter.
  std::string ItemName;                              ///< For designers only.
  float Size = 0.3f;                                 ///< The height of one item in a stack.

  BIND_FIELDS(itemType, Id, itemTemplate, Icon, ParticleMaterial, ItemName, Size)
};

}  // namespace pelmora

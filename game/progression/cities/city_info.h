#pragma once

#include "framework/vocabulary.h"

namespace engine {
struct Material;
class Sprite;
}  // namespace engine

namespace pelmora {

struct ItemInfo;

/// What is known of a city without making it.
struct CityInfo {
  int Id = 0;
  int Default_P_M = 0;         ///< The starting money, in every city but that of Id 0.
  int GoNewMapAfterLevel = 0;  ///< The player level, from 0, that opens the next city.
  Quat LightDirection = engine::kUnturned;
  Template city;             ///< Its world, which carries the CityController.
  Asset<ItemInfo> itemInfo;  ///< Its coin.
  Asset<engine::Sprite> MoneySprite;
  Asset<engine::Sprite> MoniesSprite;
  Asset<engine::Material> MoneyParticleMaterial;
  Asset<engine::Material> MoneyModelMaterial;

  BIND_FIELDS(Id, Default_P_M, GoNewMapAfterLevel, LightDirection, city, itemInfo, MoneySprite, MoniesSprite,
              MoneyParticleMaterial, MoneyModelMaterial)
};

}  // namespace pelmora

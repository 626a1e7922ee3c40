#pragma once

#include "engine/motion/tween.h"
#include "framework/vocabulary.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace pelmora {

class BuildingPlaceController;
class MoneyPlaceController;
class Storage;

/// Sells the items in its storage, one per building time, into its money pile.
class Trader : public Component {
 public:
  void CheckCanTrade();

 private:
  void OnWake() override;
  void OnEnable() override { CheckCanTrade(); }
  void OnDisable() override { isActive = false; }

  Routine Sell();

  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<Storage> storage;
  Ref<MoneyPlaceController> moneyPlaceController;
  Ref<Object> progressDisplay;  ///< Shown during a sale.
  Ref<engine::Image> progressBar;
  Ref<engine::ParticleSystem> particleSystem1;

  bool isActive = false;  ///< A sale is running.
  engine::Tween tween;

  BIND_FIELDS(buildingPlaceController, storage, moneyPlaceController, progressDisplay, progressBar, particleSystem1)
};

}  // namespace pelmora

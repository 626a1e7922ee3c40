#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Animator;
}

namespace pelmora {

class BuildingPlaceController;
class BuildingSkinController;
class MinersController;
class Storage;

/// Burns the items in its storage, one per building time, and sends a charge to the miners for each. Its animator has
/// the flag "IsActive".
class GenerateEnergyWithItem : public Component {
 private:
  void OnWake() override;
  void OnFirstRun() override { SetSkin(); }
  void OnDisable() override { EndGenerate(); }

  void SetSkin();
  void OnGenerate();
  void EndGenerate() { active = false; }
  Routine Burn();

  Ref<MinersController> minersController;
  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<Storage> storage;
  OptionalRef<BuildingSkinController> _buildingSkinController;

  Ref<engine::Animator> mAnimation;
  bool active = false;  ///< It is burning.

  BIND_FIELDS(minersController, buildingPlaceController, storage, _buildingSkinController)
};

}  // namespace pelmora

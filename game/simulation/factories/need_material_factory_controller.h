#pragma once

#include "game/simulation/factories/factory_time_controller.h"

namespace pelmora {

class Storage;

/// A factory that uses up items from its input storages as it starts each product.
class NeedMaterialFactoryController : public FactoryTimeController {
 public:
  /// One input.
  struct RawMaterial {
    Ref<Storage> storage;
    int RequiredCount = 1;      ///< For one product.
    Ref<Object> noItemWarning;  ///< Shown while the storage is empty.

    BIND_FIELDS(storage, RequiredCount, noItemWarning)
  };

 private:
  void OnWake() override;
  bool CanCreateNewItem() const override;
  Routine StartCreatItem() override;

  void UseRawMaterials();
  void UpdateUI();

  std::vector<RawMaterial> rawMaterials;

  BIND_BASE(FactoryTimeController)
  BIND_FIELDS(rawMaterials)
};

}  // namespace pelmora

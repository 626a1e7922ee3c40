#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace pelmora {

class BuildingPlaceController;

/// A machine's charge bar, which fills while someone exercises. What a full charge does is up to the derived class.
/// It is driven by the MinersController that lists it.
class EnergyGeneratorController : public Component {
 public:
  /// While this is false the machine takes no customer.
  virtual bool CanGenerateEnergy() const { return true; }

  virtual void StartGenerate() { IsActive = true; }
  virtual void StopGenerate() { IsActive = false; }

  /// Fills the bar by one frame, at the building's speed. True when that completes a charge.
  virtual bool Generate();

  bool IsActive = false;  ///< The bar is filling.
  Event<> OnCanGenerateEnergy;

 protected:
  void OnWake() override;

 private:
  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<engine::ParticleSystem> particleSystem;
  Ref<engine::Image> progressBar;

  BIND_FIELDS(buildingPlaceController, particleSystem, progressBar)
};

}  // namespace pelmora

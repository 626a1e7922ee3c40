/*
 * Fills a machine's bar frame by frame; the image's fill amount is itself the store of the charge,
 * with no separate counter.
 */
#include "game/simulation/energy/energy_generator_controller.h"

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/progression/buildings/building_place_controller.h"

namespace pelmora {
namespace {

constexpr float kFullCharge = 0.99f;

}  // namespace

void EnergyGeneratorController::OnWake() { progressBar->SetFillAmount(0); }

bool EnergyGeneratorController::Generate() {
  progressBar->SetFillAmount(progressBar->FillAmount() + buildingPlaceController->GetSpeed() * Time().Delta());
  // At a speed of 0.5 this takes about 2 seconds. What goes over the threshold is dropped with the
  // reset.
  if (progressBar->FillAmount() < kFullCharge) return false;
  particleSystem->Play();
  progressBar->SetFillAmount(0);
  return true;
}

}  // namespace pelmora

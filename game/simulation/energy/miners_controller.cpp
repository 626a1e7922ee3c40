/*
 * Runs the active generators each frame and sends each arriving charge along a wire to the next
 * built miner in turn. The turn moves on when the electron is sent, but the miner gets its charge
 * only when the electron calls back.
 */
#include "game/simulation/energy/miners_controller.h"

#include "engine/motion/spline.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/energy/electron_on_spline_pool_controller.h"
#include "game/simulation/energy/energy_generator_controller.h"
#include "game/simulation/energy/miner.h"

namespace pelmora {

void MinersController::OnFrame() {
  for (const auto& generator : energyGeneratorControllers) {
    if (generator->IsActive) generator->Generate();
  }
}

void MinersController::EnergyGenerated() {
  // With three miners, the turn at 2 and only miner 1 built, the scan tries 2, 0 and 1, picks 1
  // and leaves the turn at 2. An empty list skips the loop, so the modulo never divides by zero.
  for (int passed = 0; passed < Count(miners); ++passed) {
    const int index = (currentMinerIndex + passed) % Count(miners);
    if (!miners[index]->Active) continue;
    const Callback<> deliver{this, [this, index] { GenerateEnergy(index); }};
    Locate<ElectronOnSplinePoolController>()->StartElectronAnimation(miners[index]->Spline, deliver);
    currentMinerIndex = (index + 1) % Count(miners);
    return;
  }
  currentMinerIndex = 0;
}

void MinersController::GenerateEnergy(int index) { At(miners, index)->AddEnergy(); }

int MinersController::GetCryptoEarnedForServer() {
  int sum = 0;
  for (const auto& miner : miners) sum = SaturatingAdd(sum, miner->GetCryptoEarnedForServer());
  return sum;
}

}  // namespace pelmora

/*
 * Turns a full bar into electrons on the wire. The miners get the energy when the first electron
 * arrives, not when the bar fills, so the flight's duration lies between the two.
 */
#include "game/simulation/energy/energy_generator_wire.h"

#include "engine/motion/spline.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/energy/electron_on_spline_pool_controller.h"
#include "game/simulation/energy/miners_controller.h"

namespace pelmora {
namespace {

constexpr int kTrailingElectrons = 2;
constexpr float kSecondsBetweenElectrons = 0.04f;

}  // namespace

bool EnergyGeneratorWire::Generate() {
  if (!EnergyGeneratorController::Generate()) return false;
  // At most one trail runs at a time: a new charge ends the old one, whose last electron is due
  // about 0.08 seconds after its first.
  light.Stop();
  light = Start(Light());
  return true;
}

// Only the first electron carries the charge, so cutting the trail short loses nothing.
Routine EnergyGeneratorWire::Light() {
  const auto pool = Locate<ElectronOnSplinePoolController>();
  pool->StartElectronAnimation(spline, {minersController.Get(), &MinersController::EnergyGenerated});
  for (int i = 0; i < kTrailingElectrons; ++i) {
    co_await Seconds(kSecondsBetweenElectrons);
    pool->StartElectronAnimation(spline);
  }
}

}  // namespace pelmora

/*
 * Records which metre-wide bands each slot's footprint reaches, one bit per slot, for searches to
 * AND together.
 */
#include "engine/physics/band_grid.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace engine {

void BandGrid::Place(int slot, const Footprint& footprint) {
  const size_t group = slot / kGroupSize;
  if (group >= groups.size()) groups.resize(group + 1);
  const uint64_t bit = uint64_t{1} << slot % kGroupSize;
  const auto mark = [bit](Bands& bands, Run run) {
    // The old footprint is not kept, so the bit is cleared in every band. An empty footprint has
    // runs of length 0 and stops there.
    for (uint64_t& band : bands) band &= ~bit;
    for (uint32_t i = 0; i < run.count; ++i) bands[(run.first + i) % kBandCount] |= bit;
  };
  const auto [columns, rows] = BandsOf(footprint);
  mark(groups[group].columns, columns);
  mark(groups[group].rows, rows);
}

std::array<BandGrid::Run, 2> BandGrid::BandsOf(const Footprint& footprint) {
  if (footprint.IsEmpty()) return {};
  const auto run = [](float center, float reach) {
    // A multiple of the band count, so the shift changes no band: centre 10 and reach 1 give 4105
    // to 4107, which are bands 9 to 11.
    constexpr float kToPositive = 4096;
    const uint32_t first = Saturate<uint16_t>(center - reach + kToPositive);
    const uint32_t last = Saturate<uint16_t>(center + reach + kToPositive);
    // A footprint wider than the grid marks each band once.
    return Run{first, std::min(last - first + 1, kBandCount)};
  };
  const Vec2 reach = footprint.Reach();
  return {run(footprint.center.x, reach.x), run(footprint.center.y, reach.y)};
}

}  // namespace engine

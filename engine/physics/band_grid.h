#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/physics/footprint.h"

namespace engine {

/// Finds the footprints that may touch another. The ground is cut into bands along each axis, and a band has a bit for
/// every footprint that reaches into it, so a search is a few ANDs, and moving a footprint allocates nothing.
class BandGrid {
 public:
  /// Replaces what the slot held. An empty footprint is never found.
  void Place(int slot, const Footprint& footprint);

  /// Calls `visit(slot)`, in rising order, for all that overlap the footprint and for a few that do not.
  template <class Visitor>
  void ForEachNear(const Footprint& footprint, Visitor&& visit) const {
    const auto [columns, rows] = BandsOf(footprint);
    for (size_t group = 0; group < groups.size(); ++group) {
      uint64_t near = Gather(groups[group].columns, columns) & Gather(groups[group].rows, rows);
      for (; near != 0; near &= near - 1) visit(static_cast<int>(group) * kGroupSize + std::countr_zero(near));
    }
  }

 private:
  static constexpr int kGroupSize = 64;
  static constexpr uint32_t kBandCount = 128;  ///< A metre each, and then they repeat.

  using Bands = std::array<uint64_t, kBandCount>;

  struct Group {
    Bands columns{}, rows{};
  };

  struct Run {
    uint32_t first, count;
  };

  static std::array<Run, 2> BandsOf(const Footprint& footprint);

  static uint64_t Gather(const Bands& bands, Run run) {
    uint64_t bits = 0;
    for (uint32_t i = 0; i < run.count; ++i) bits |= bands[(run.first + i) % kBandCount];
    return bits;
  }

  std::vector<Group> groups;
};

}  // namespace engine

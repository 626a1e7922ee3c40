#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class EnergyGeneratorController;
class Miner;

/// A group of miners: drives the generators that it lists, and deals their charges to the built miners in turn.
class MinersController : public Component {
 public:
  /// A charge has arrived. It is lost when no miner is built.
  void EnergyGenerated();

  /// A charge has reached that miner.
  void GenerateEnergy(int index);

  /// The coins made since the last call.
  int GetCryptoEarnedForServer();

  const std::vector<Ref<Miner>>& GetMinersList() const { return miners; }

 private:
  void OnFrame() override;

  std::vector<Ref<EnergyGeneratorController>> energyGeneratorControllers;
  std::vector<Ref<Miner>> miners;
  int currentMinerIndex = 0;  ///< Whose turn it is.

  BIND_FIELDS(energyGeneratorControllers, miners)
};

}  // namespace pelmora

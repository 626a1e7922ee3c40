#pragma once

#include "engine/render/particle_system.h"
#include "framework/vocabulary.h"

namespace pelmora {

class Player;

/// Puffs dust behind the walking player, more often the faster it goes.
class PlayerCloudEffect : public Component {
 private:
  void OnFrame() override;

  Ref<engine::ParticleSystem> system;
  Ref<Player> player;
  float b = 0.6f;  ///< Seconds between two puffs at a speed of one metre a second.
  float timer = 0;

  BIND_FIELDS(system, player, b)
};

}  // namespace pelmora

/*
 * Accumulates time only while the player walks unfrozen; a pause keeps what has been gathered so
 * far.
 */
#include "game/simulation/player/player_cloud_effect.h"

#include "game/simulation/player/player.h"

namespace pelmora {

void PlayerCloudEffect::OnFrame() {
  if (!player->IsMoving || player->forceTask) return;
  timer += Time().Delta();
  // At 3 metres a second a puff comes every 0.6 / 3 = 0.2 seconds.
  if (timer * player->CurrentPowerMoveSpeed * player->MaxMoveSpeed < b) return;
  timer = 0;
  system->Play();
}

}  // namespace pelmora

/*
 * Judges which way the player went through the doorway at the moment of leaving either zone, by
 * which of the two is nearer. Arriving in a zone only sets flags.
 */
#include "game/simulation/zones/room_enter_controller.h"

#include "framework/registry/service_locator.h"
#include "game/simulation/player/player.h"

namespace pelmora {

void RoomEnterController::OnWake() {
  player = Locate<Player>();
  enter->OnChangeState.Add(this, &RoomEnterController::OnEnterZoneChanged);
  exit->OnChangeState.Add(this, &RoomEnterController::OnExitZoneChanged);
  safeArea->OnChangeState.Add(this, &RoomEnterController::OnSafeAreaChanged);
}

void RoomEnterController::OnEnterZoneChanged(bool isInside) {
  PlayerInEnterPlace = isInside;
  PlayerOnEnter = isInside;
  // Leaving at 1 from enter and 3 from exit counts as going in. Nearer to exit, or at equal
  // distances, PlayerEnter stays as it was.
  if (isInside || DistanceTo(*exit) <= DistanceTo(*enter)) return;
  PlayerEnter = true;
  OnRoomEnter.Raise();
  OnSafeAreaEnter.Raise();
}

void RoomEnterController::OnExitZoneChanged(bool isInside) {
  PlayerInExitPlace = isInside;
  if (isInside || DistanceTo(*exit) >= DistanceTo(*enter)) return;
  PlayerEnter = false;
  OnRoomExit.Raise();
  OnSafeAreaExit.Raise();
}

void RoomEnterController::OnSafeAreaChanged(bool isInside) {
  if (isInside && PlayerEnter) {
    OnSafeAreaEnter.Raise();
  } else if (!PlayerOnEnter) {
    // Held back while the player is still in the enter zone.
    OnSafeAreaExit.Raise();
  }
}

float RoomEnterController::DistanceTo(const PlayerEnterController& zone) const {
  return glm::distance(player->PlayerTransform().Position(), zone.Self().Position());
}

}  // namespace pelmora

#pragma once

#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

class Player;

/// Tells when the player has gone into a room or out of it, from two zones on either side of its doorway.
class RoomEnterController : public Component {
 public:
  Event<> OnRoomEnter;
  Event<> OnRoomExit;
  Event<> OnSafeAreaEnter;
  Event<> OnSafeAreaExit;

  bool PlayerInEnterPlace = false;
  bool PlayerInExitPlace = false;
  bool PlayerOnEnter = false;
  bool PlayerEnter = false;  ///< The player counts as inside the room.

 private:
  void OnWake() override;

  void OnEnterZoneChanged(bool isInside);
  void OnExitZoneChanged(bool isInside);
  void OnSafeAreaChanged(bool isInside);
  float DistanceTo(const PlayerEnterController& zone) const;

  Ref<PlayerEnterController> enter;  ///< On the room's side of the doorway.
  Ref<PlayerEnterController> exit;   ///< On the outer side.
  Ref<PlayerEnterController> safeArea;
  Ref<Player> player;

  BIND_FIELDS(enter, exit, safeArea)
};

}  // namespace pelmora

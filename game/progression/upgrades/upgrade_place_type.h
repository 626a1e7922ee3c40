#pragma once

namespace pelmora {

/// Whose powers an upgrade spot sells: the player's or the staff's.
enum class UpgradePlaceType { Player, Hr };

}  // namespace pelmora

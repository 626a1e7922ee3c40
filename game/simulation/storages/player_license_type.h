#pragma once

namespace pelmora {

/// Which way things go between the player and a storage or a money pile.
enum class PlayerLicenseType {
  None = 0,
  CanAdd = 1,  ///< The player gives.
  CanGet = 2,  ///< The player takes.
};

}  // namespace pelmora

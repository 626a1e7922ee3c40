#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// Asks the player to update when the server no longer takes this version of the game. Its button leads to the game's
/// page in the store, whichever store the build is for.
class NewVersionDialog : public Component {
 public:
  void UpdateButton();

  BIND_METHODS(UpdateButton)
};

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The dialog that says that the server is under maintenance. Its one button quits.
class ServerUnderRepairDialog : public Component {
 public:
  void OkButton() {
    log::Info("bye bye");
    engine::World::Current().RequestQuit();
  }

  BIND_METHODS(OkButton)
};

}  // namespace pelmora

#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// A machine as a build step sees it: something whose next use can be waited for.
class WorkingMachine {
 public:
  Event<> OnEndWorkEvent;  ///< Someone has finished using it.

 protected:
  ~WorkingMachine() = default;
};

}  // namespace pelmora

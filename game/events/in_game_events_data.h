#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// One kind of timed event, as the designer describes it.
struct InGameEventsData {
  Color warningArrowColor{1, 0.92156863f, 0.015686275f, 1};  ///< Of the arrow that points to its victim.

  BIND_FIELDS(warningArrowColor)
};

}  // namespace pelmora

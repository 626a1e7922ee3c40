#pragma once

#include "engine/core/fields.h"

namespace pelmora {

/// The saved progress of every city.
struct GameData {
  int activeCityId = 0;

  BIND_FIELDS(activeCityId)
};

}  // namespace pelmora

#pragma once

#include "engine/core/fields.h"

namespace pelmora {

/// An opened city, as the list of opened cities saves it.
struct ProvinceData {
  int id = 0;

  BIND_FIELDS(id)
};

}  // namespace pelmora

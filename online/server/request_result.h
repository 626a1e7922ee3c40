#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace pelmora {

/// What most answers begin with. The fields of every answer are named as the server names them.
struct RequestResult {
  bool success = false;
  int errorCode = 0;

  BIND_FIELDS(success, errorCode)
};

}  // namespace pelmora

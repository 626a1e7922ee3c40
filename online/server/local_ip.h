#pragma once

#include <string>

#include "engine/core/fields.h"

namespace pelmora {

/// The chosen language, and with it the edition.
struct LocalIp {
  bool selected = false;
  bool iran = false;  ///< The region-bound edition, which has a server account.
  std::string locale;

  BIND_FIELDS(selected, iran, locale)
};

}  // namespace pelmora

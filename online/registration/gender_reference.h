#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
class Toggle;
}

namespace pelmora {

/// As the server counts them.
enum class GenderType { Woman = 0, Man = 1 };

/// One choice of the phone dialog's gender.
struct GenderReference {
  GenderType Type = GenderType::Woman;
  engine::Ref<engine::Toggle> Toggle;

  BIND_FIELDS(Type, Toggle)
};

}  // namespace pelmora

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Object;

/// One bound field of a live component, for clips and tools: the value itself where it is plain, an enumerator's name,
/// or the objects that it refers to. Anything else is a monostate.
using FieldView = std::variant<std::monostate, bool*, int*, int64_t*, float*, double*, std::string*, Vec2*, Vec3*,
                               Color*, std::string_view, std::vector<Object*>>;

}  // namespace engine

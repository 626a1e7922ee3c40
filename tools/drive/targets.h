#pragma once

#include <string_view>
#include <vector>

#include "engine/data/field_view.h"

// A target is an object's path, `Class`, `Class.field`, or `Class.Method` or `Class.Method(value)` for the shown widget
// that is bound to it. `#2` at the end picks the second match. One that names nothing throws a Failure.
namespace drive {

/// An object, as a list of one (null for an empty reference), or the plain value of a field.
engine::FieldView FindTarget(std::string_view target);

engine::Object& FindObject(std::string_view target);

}  // namespace drive

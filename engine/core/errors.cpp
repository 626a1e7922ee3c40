/*
 * Formats the message and throws out of line, so that the header's templates need no fmt.
 */
#include "engine/core/errors.h"

#include <fmt/core.h>

namespace engine {

void ThrowEmptyReference(std::string_view type) {
  throw InvalidOperation(fmt::format("an empty reference to {} was used", type));
}

void ThrowBadIndex(long long index, size_t size) {
  throw std::out_of_range(fmt::format("index {} lies outside a list of {}", index, size));
}

}  // namespace engine

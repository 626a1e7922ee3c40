#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

/// The timed events and the marks that they leave.
void AddEventTypes(engine::TypeRegistry& types);

}  // namespace pelmora

#pragma once

namespace engine {
class TypeRegistry;
}

namespace pelmora {

/// The customers, their managers and the counters that serve them.
void AddCustomerTypes(engine::TypeRegistry& types);

}  // namespace pelmora

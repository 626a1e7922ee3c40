/*
 * Keeps the table of component classes by name and answers the searches that need no template
 * code. Types and methods are found through the table, while objects are found by walking their
 * components or the scene.
 */
#include "engine/data/type_registry.h"

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace engine {

Component* TypeInfo::FindOn(const Object& object) const {
  for (const auto& component : object.Components()) {
    if (cast(*component)) return component.get();
  }
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(const Component& component) const { return Find(component.TypeName()); }

std::vector<std::string_view> TypeRegistry::Names() const {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : types) names.push_back(name);
  return names;
}

void TypeRegistry::Add(const TypeInfo& type) {
  // The first entry under a name stays. Adding the same class again changes nothing, but a
  // different class with that name throws.
  if (*types.try_emplace(type.name, type).first->second.identity != *type.identity) {
    throw InvalidOperation(fmt::format("two classes of component are called {}", type.name));
  }
}

Object* TypeRegistry::ObjectOf(Lifetime life) {
  Object* found = nullptr;
  // The walk does not stop at a match, so each call costs a visit to everything below the root. A
  // component's life counts as that of the object holding it.
  World::Current().Root().ForEachBelow([&](Object& object) {
    if (object.Life() == life) found = &object;
    for (const auto& component : object.Components()) {
      if (component->Life() == life) found = &object;
    }
  });
  return found;
}

void TypeRegistry::FailUnknownMethod(std::string_view type, std::string_view method,
                                     const std::vector<std::string_view>& known, const Node& place, Reader& reader) {
  reader.Fail(place, fmt::format("{} binds no method '{}'; list it in BIND_METHODS, or {}", type, method,
                                 Suggest(method, known)));
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/data/node.h"
#include "engine/scene/component.h"

namespace engine {

struct TypeInfo;

/// Makes objects from expanded data in three steps, so that every reference can be bound before anything wakes.
/// Objects that it has not woken go with it.
class ObjectBuilder {
 public:
  ObjectBuilder() = default;
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;
  ~ObjectBuilder();

  /// Makes an object with its components and all below it. The data must outlive the builder.
  Object& Add(const Node& description, Object& parent);

  /// Reads every field, then lets each component check its data.
  void Bind();

  /// Wakes all that was added, together.
  void Wake();

 private:
  struct Unbound {
    Component* component;
    const TypeInfo* type;
    const Node* data;
  };

  void Fill(Object& object, const Node& description);
  void AddComponent(Object& object, const Node& data);

  std::vector<Object*> tops;
  std::vector<Unbound> components;
};

}  // namespace engine

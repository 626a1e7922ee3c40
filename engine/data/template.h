#pragma once

#include "engine/scene/object.h"

namespace engine {

struct Node;
class Reader;

/// Designer data that objects are made from. In data it is an asset's name, or an object written in place (which may
/// `use` one). As a bound field it must be set; see OptionalTemplate.
class Template {
 public:
  Template() = default;

  /// Throws a DataError when there is no such asset.
  static Template Named(std::string_view name);

  explicit operator bool() const { return source != nullptr; }

  /// Makes the object as the last child of `parent`, or at the top of the scene. It wakes inside the call.
  Object& Create() const;
  Object& Create(Object& parent) const;

  /// The same, placed in the world before it wakes.
  Object& CreateAt(Object& parent, Vec3 position, Quat rotation = kUnturned) const;

  /// Makes the object and gives its T.
  template <class T, class... Parent>
  T& Create(Parent&... parent) const {
    return Create(parent...).template Get<T>();
  }

  void ReadData(const Node& node, Reader& reader);

 private:
  const Node& Description() const;

  const Node* source = nullptr;
  mutable const Node* expanded = nullptr;  ///< Only when first needed: a city is large, and a scene names them all.
};

/// A bound field that the data may leave out.
class OptionalTemplate : public Template {};

/// Builds and discards, without waking anything, every template named so far and those that they name, so that bad
/// data shows now rather than in the middle of play. Throws a DataError.
void CheckTemplates();

}  // namespace engine

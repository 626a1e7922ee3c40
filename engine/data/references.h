#pragma once

#include "engine/data/node.h"

namespace engine {

class Component;
class Object;
class Reader;
struct TypeInfo;

/// The object that a path in the data means, seen from the object on which it was written:
///   /A/B    from the top of the scene
///   ./A, .. from that object
///   A/B     from the nearest A: a child of that object, else of its parent, and so on outward
Object& ResolveObject(const Node& path, const Reader& reader);

/// The component of that type on the object that the path means. The path `^` means the nearest one: on the object or
/// above it, else the only one below it, else the only one below its parent, and so on outward.
Component& ResolveComponent(const Node& path, const TypeInfo& type, const Reader& reader);

}  // namespace engine

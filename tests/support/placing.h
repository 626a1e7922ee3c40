#pragma once

#include "engine/scene/world.h"

namespace test {

/// Adds to the running world an object with one collider of that size.
template <class Shape>
Shape& Place(const std::string& name, engine::Vec3 position, engine::Vec3 size = engine::kOne) {
  engine::Object& object = engine::World::Current().Root().AddChild(name);
  object.SetPosition(position);
  Shape& shape = object.Add<Shape>();
  shape.size = size;
  return shape;
}

inline void RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::World::Current().RunFrame();
}

}  // namespace test

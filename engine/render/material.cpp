#include "engine/render/material.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {

Vec4 Material::Mapping(Vec2 offset) const {
  // Whole repeats are dropped, so that hours of scrolling lose no precision.
  const auto shift = [&](int axis) { return std::fmod(offset[axis] + scroll[axis] * Time().Now(), 1.0); };
  return {tiling.x, tiling.y, shift(0), shift(1)};
}

const Material& OrPlain(Asset<Material> material) {
  static const Material kPlain;
  return material ? *material : kPlain;
}

}  // namespace engine

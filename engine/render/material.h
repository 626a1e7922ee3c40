#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace engine {

/// A finish that models, lines and particles can share and swap. What belongs to one of them alone, such as a flash of
/// colour or how far a belt has run, is its own `tint` and `textureOffset`.
struct Material {
  Color color = kWhite;       ///< Multiplies all colours. Below full opacity a model can be seen through.
  std::vector<Color> paints;  ///< For a model that has none of its own.
  OptionalAsset<Sprite> texture;
  Vec2 tiling{1, 1};  ///< Repeats of the texture across a shape; along a line, repeats in each unit of length.
  Vec2 scroll{0, 0};  ///< Repeats that the texture moves by itself in a second of game time.
  float grey = 0;     ///< 0..1: how much of a model's colour is drained.

  /// How the texture lies now, as the factors (xy) and the offsets (zw) of texture coordinates.
  Vec4 Mapping(Vec2 offset) const;

  BIND_FIELDS(color, paints, texture, tiling, scroll, grey)
};

/// The material, or the plain one for none.
const Material& OrPlain(Asset<Material> material);

}  // namespace engine

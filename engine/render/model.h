#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/scenery.h"
#include "engine/render/shapes.h"

namespace engine {

/// Shows one rigid piece at its object. A thing that moves in itself is a tree of objects with a Model for each joint.
/// Models of the same shapes are drawn together, whatever their paints and tints.
class Model : public Listed<Model> {
 public:
  Asset<Shapes> shapes;
  OptionalAsset<Material> material;
  std::vector<Color> paints;  ///< The colours of the shapes with `paint: 1`, `paint: 2` and so on.
  Color tint = kWhite;        ///< Multiplies all colours. Below full opacity the model can be seen through.
  Vec2 textureOffset{0, 0};
  bool shadow = true;

  /// Wears the material, paints and tint of that model instead, so that a whole figure is coloured in one place.
  OptionalRef<Model> like;

  /// The model whose material, paints and tint show on this one.
  const Model& Look() const { return like ? *like : *this; }

 private:
  BIND_FIELDS(shapes, material, paints, tint, textureOffset, shadow, like)
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/flat_visual.h"
#include "engine/render/material.h"

namespace engine {

/// A ribbon through a list of points. Its material's texture runs along it, with +x towards the last point.
class LineRenderer : public FlatVisual {
 public:
  std::vector<Vec3> points;
  bool isLocal = false;  ///< The points move with the object, instead of being points of the world.
  float width = 0.1f;
  bool liesFlat = false;  ///< It faces up instead of facing the camera.
  OptionalAsset<Material> material;
  Color tint = kWhite;
  Vec2 textureOffset{0, 0};

  void AddQuads(FlatPass& pass, const View& view) const override;

 private:
  Vec3 WorldPoint(size_t index) const;
  Vec3 Sideways(size_t index, Vec3 facing) const;

  BIND_BASE(FlatVisual)
  BIND_FIELDS(points, isLocal, width, liesFlat, material, tint, textureOffset)
};

}  // namespace engine

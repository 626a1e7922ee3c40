#pragma once

#include "engine/core/asset.h"
#include "engine/render/flat_visual.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in its object's xy plane, to be read looking along the object's forward.
class SpriteRenderer : public FlatVisual {
 public:
  OptionalAsset<Sprite> sprite;  ///< Without one nothing shows.
  Color color = kWhite;
  Vec2 size{1, 1};  ///< The sprite fits in this, keeping its shape.
  bool facesCamera = false;

  void AddQuads(FlatPass& pass, const View& view) const override;

 private:
  BIND_BASE(FlatVisual)
  BIND_FIELDS(sprite, color, size, facesCamera)
};

}  // namespace engine

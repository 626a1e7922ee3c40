/*
 * Adds one quad for the sprite, fitted into `size` and turned like the camera if asked.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/flat_pass.h"
#include "engine/render/view.h"

namespace engine {

void SpriteRenderer::AddQuads(FlatPass& pass, const View& view) const {
  if (!sprite) return;
  // A sprite of 200 by 100 in a size of 1 by 1 gives 0.005 and 0.01; the smaller makes the halves
  // 0.5 and 0.25.
  const Vec2 fit = size / sprite->Size();
  const Vec2 half = sprite->Size() * (std::min(fit.x, fit.y) / 2);
  const Mat4 placement = facesCamera ? Compose(Self().Position(), view.rotation, Self().Scale()) : Self().WorldMatrix();
  pass.Add(sprite->Texture(), placement[3], placement[0] * half.x, placement[1] * half.y, color);
}

}  // namespace engine

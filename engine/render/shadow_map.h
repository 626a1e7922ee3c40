#pragma once

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace engine {

/// The depths of the scene as the sun sees it, over just the ground that a camera shows.
class ShadowMap {
 public:
  explicit ShadowMap(int side);

  /// Aims the map at what the view shows between the ground and `ceiling`, clears it, and makes it the target.
  void Begin(const View& view, Quat sunRotation, float ceiling);

  const Mat4& WorldToClip() const { return worldToClip; }
  const gl::Texture& Depths() const { return depths; }

  /// The longer side of a texel, in world units.
  float TexelSize() const { return texelSize; }

 private:
  gl::Texture depths;
  gl::Target target;
  Mat4 worldToClip{1};
  float texelSize = 0;
};

}  // namespace engine

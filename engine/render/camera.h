#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/scenery.h"
#include "engine/render/view.h"

namespace engine {

/// An orthographic camera that looks along its object's forward and fills the screen.
///
/// A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point is the same in pixels. The z of both
/// is the distance in front of the camera. The conversions need no picture.
class Camera : public Listed<Camera> {
 public:
  float size = 5;  ///< Half the visible height, in world units.
  int depth = 0;   ///< A camera draws over those of lower depth.
  std::vector<Layer> layers = {Layer::World};
  std::optional<Color> background;  ///< If set, it hides all that lower cameras see.
  float nearest = -50;              ///< The range of distances that it sees; it may reach behind the camera.
  float farthest = 150;

  /// The live camera of greatest depth that sees the layer, or null.
  static Camera* Seeing(Layer layer);

  /// The camera that sees the world. Throws when there is none.
  static Camera& Main();

  bool Sees(Layer layer) const;

  /// Half the visible width and height, in world units.
  Vec2 HalfExtent() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0)); }

  /// The point at that height that lies under a screen point. A level camera gives the point on its own plane.
  Vec3 ScreenToGround(Vec2 point, float height = 0) const;

  View CurrentView() const;

 private:
  void OnBound() override;

  BIND_FIELDS(size, depth, layers, background, nearest, farthest)
};

}  // namespace engine

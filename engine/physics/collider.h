#pragma once

#include "engine/physics/footprint.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of all that takes up room: an upright box or cylinder that stands on its object's position, and follows
/// the object's place, turn about y and scale.
class Collider : public Component {
 public:
  Vec3 size = kOne;     ///< Metres.
  float radius = 0;     ///< Above 0, the shape is a cylinder as tall as `size.y`.
  Vec3 offset = kZero;  ///< From the object to the middle of the shape's base.

  /// Where it is now; empty when it is scaled to nothing or its transform is not finite.
  Footprint Placed() const;

 protected:
  Collider() = default;

 private:
  BIND_FIELDS(size, radius, offset)
};

}  // namespace engine

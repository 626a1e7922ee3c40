#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// What one camera sees in one picture.
struct View {
  Mat4 worldToClip{1};
  Vec3 position = kZero;
  Quat rotation = kUnturned;
  Vec2 pixels{0, 0};        ///< The size of the picture.
  float pixelsPerUnit = 1;  ///< The same everywhere, as cameras are orthographic.
  uint32_t layers = ~0u;    ///< One bit for each layer that the camera sees.
};

/// The orthographic projection that shows just what lies in a turned box.
inline Mat4 BoxToClip(Vec3 centre, Quat rotation, Vec3 halfSize) {
  const Quat back = Inverse(rotation);
  return Compose(kZero, kUnturned, 1.0f / halfSize) * Compose(back * -centre, back, kOne);
}

/// Something drawn over a camera's meshes, such as the interface. It sets its own gl::State.
class Overlay {
 public:
  /// Called for every camera in turn, with the depths of that camera's meshes in place.
  virtual void Draw(const View& view) = 0;

 protected:
  ~Overlay() = default;
};

}  // namespace engine

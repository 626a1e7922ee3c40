#pragma once

#include "engine/core/color.h"
#include "engine/render/scenery.h"

namespace engine {

/// How a layer is lit. A surface shows its colour times the ambient light plus the sunlight that reaches it.
struct Lighting {
  Color sun = Color::FromHex(0x4A452C);
  Color sky = Color::FromHex(0xBDC2D8);     ///< The ambient light on what faces up.
  Color ground = Color::FromHex(0xAE9F9F);  ///< The ambient light on what faces down.
  bool shadows = true;
  float shadowCeiling = 4;  ///< Shadows fall on what lies between the ground and this height.
};

/// The sun of its object's layer, which shines along the object's forward. A camera uses the first one that it sees.
class Light : public Listed<Light>, public Lighting {
  BIND_FIELDS(sun, sky, ground, shadows, shadowCeiling)
};

/// Lends its colours to another light while it is enabled, and gives the old ones back after, so that a part of the
/// world made into the scene, such as a city at dusk, can tint the scene's one sun.
class LightTint : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Light> light;
  Color sun, sky, ground;
  Lighting kept;

  BIND_FIELDS(light, sun, sky, ground)
};

}  // namespace engine

#include "engine/render/light.h"

namespace engine {

void LightTint::OnEnable() {
  kept = *light;
  light->sun = sun;
  light->sky = sky;
  light->ground = ground;
}

void LightTint::OnDisable() {
  if (!light) return;  // The scene is being taken down, the sun first.
  light->sun = kept.sun;
  light->sky = kept.sky;
  light->ground = kept.ground;
}

}  // namespace engine

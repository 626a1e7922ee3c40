/*
 * Registers the render types with the type registry in a single call, so a type added to this list
 * needs no other change here.
 */
#include "engine/render/types.h"

#include "engine/data/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void AddRenderTypes(TypeRegistry& types) {
  types.Add<Camera, Light, LightTint, Model, SpriteRenderer, LineRenderer, ParticleSystem>();
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/mesh_batches.h"
#include "engine/render/shadow_map.h"

namespace engine {

/// Draws the models that a camera sees, with their shadows.
class ModelPass {
 public:
  ModelPass();

  void Draw(const Scenery& scenery, const View& view, const gl::Target& target);

 private:
  struct Sun {
    Lighting lighting;
    Quat rotation;
  };

  /// A model in view, and its place in the order of drawing.
  struct Seen {
    const Model* model;
    float order;
  };

  static Sun FindSun(const Scenery& scenery, const View& view);
  void Cull(const Scenery& scenery, const View& view);
  void DrawShadows(const Scenery& scenery, const View& view, const Sun& sun);
  void Use(const gl::Program& program, const View& view, const Sun& sun) const;
  void DrawFinished();

  ShadowMap shadowMap;
  gl::Program shadowProgram, plainProgram, finishedProgram;
  gl::Texture blank;
  MeshBatches batches;
  std::vector<Seen> plain;
  std::vector<Seen> finished;  ///< Textured, drained of colour or seen through.
};

}  // namespace engine

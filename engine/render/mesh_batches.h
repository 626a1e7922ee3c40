#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/shapes.h"

namespace engine {

/// One copy of a mesh, as the graphics card gets it.
struct Instance {
  Mat4 placement{1};
  std::array<Pixel, kPaints> paints{kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite};
  Pixel tint = kOpaqueWhite;
};

/// Draws many copies of many meshes in few calls. A mesh with enough copies, or enough vertices, is worth a call of its
/// own and is instanced. All the others are put in place here and go out together, so variety costs no draw calls.
class MeshBatches {
 public:
  /// The mesh must last as long as this does.
  void Add(const Mesh& mesh, const Instance& instance);

  /// Draws all that was added since the last time, with the program in use.
  void Flush();

 private:
  struct Batch {
    const Mesh* mesh = nullptr;
    std::vector<Instance> instances;
    std::optional<gl::Geometry> geometry;
  };

  void DrawInstanced(Batch& batch);
  void Merge(const Mesh& mesh, const Instance& instance);

  std::unordered_map<const Mesh*, Batch> batches;
  std::vector<Batch*> waiting;
  Mesh merged;
  std::optional<gl::Geometry> mergedGeometry;
};

}  // namespace engine

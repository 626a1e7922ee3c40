/*
 * Collects copies of meshes and draws them in Flush(), with the program and uniforms set at that
 * moment, so a caller has to flush before it changes either. A mesh whose waiting copies add up to
 * enough vertices is drawn instanced, from buffers of its own. The others, and mirrored copies,
 * are transformed on the processor into one shared mesh that goes out last.
 */
#include "engine/render/mesh_batches.h"

namespace engine {
namespace {

// Compared with copies times vertices: 20 copies of a mesh with 100 vertices are instanced, 19 are
// merged.
constexpr size_t kVerticesWorthACall = 2000;

/// The locations are those of the shaders in shaders.h.
gl::Geometry MakeGeometry() {
  using enum gl::Scalar;
  // Location 4 reads paint and glow as one pair, so these two fields must stay next to each other.
  gl::Geometry geometry(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                         {1, 3, offsetof(Vertex, normal)},
                                         {2, 2, offsetof(Vertex, uv)},
                                         {3, 4, offsetof(Vertex, color), UnitByte},
                                         {4, 2, offsetof(Vertex, paint), UnitByte}});
  constexpr size_t kColumn = sizeof(Vec4), kFirstPaint = offsetof(Instance, paints);
  // Locations 5 to 8 take three floats from each column of the placement, since the last row of an
  // affine matrix is fixed.
  geometry.DescribeInstances(sizeof(Instance), {{5, 3, 0},
                                                {6, 3, kColumn},
                                                {7, 3, 2 * kColumn},
                                                {8, 3, 3 * kColumn},
                                                {9, 4, kFirstPaint, UnitByte},
                                                {10, 4, kFirstPaint + sizeof(Pixel), UnitByte},
                                                {11, 4, kFirstPaint + 2 * sizeof(Pixel), UnitByte},
                                                {12, 4, kFirstPaint + 3 * sizeof(Pixel), UnitByte},
                                                {13, 4, offsetof(Instance, tint), UnitByte}});
  return geometry;
}

void Upload(const Mesh& mesh, gl::Geometry& geometry) {
  geometry.SetVertices(std::as_bytes(std::span(mesh.vertices)));
  geometry.SetIndices(mesh.indices);
}

void Draw(const Mesh& mesh, gl::Geometry& geometry, std::span<const Instance> instances) {
  geometry.SetInstances(std::as_bytes(instances));
  geometry.Draw(0, mesh.indices.size(), instances.size());
}

}  // namespace

void MeshBatches::Add(const Mesh& mesh, const Instance& instance) {
  // An instance cannot have a winding of its own.
  if (Mirrors(instance.placement)) return Merge(mesh, instance);
  Batch& batch = batches[&mesh];
  batch.mesh = &mesh;
  // Only the first copy since the last flush puts the batch in line, so it is drawn once. The
  // pointer stays good while the map grows, because an unordered_map does not move its elements.
  if (batch.instances.empty()) waiting.push_back(&batch);
  batch.instances.push_back(instance);
}

void MeshBatches::Flush() {
  for (Batch* batch : waiting) {
    if (batch->instances.size() * batch->mesh->vertices.size() >= kVerticesWorthACall) {
      DrawInstanced(*batch);
    } else {
      for (const Instance& instance : batch->instances) Merge(*batch->mesh, instance);
    }
    batch->instances.clear();
  }
  waiting.clear();

  if (merged.indices.empty()) return;
  if (!mergedGeometry) mergedGeometry = MakeGeometry();
  Upload(merged, *mergedGeometry);
  // Placement, paints and tint are already worked into the merged vertices, so this one instance
  // must change nothing.
  const Instance asItIs[1];
  Draw(merged, *mergedGeometry, asItIs);
  merged.Clear();
}

void MeshBatches::DrawInstanced(Batch& batch) {
  // The mesh is uploaded at its first instanced draw and not again, so a later change to its
  // vertices would not show here.
  if (!batch.geometry) Upload(*batch.mesh, batch.geometry.emplace(MakeGeometry()));
  Draw(*batch.mesh, *batch.geometry, batch.instances);
}

void MeshBatches::Merge(const Mesh& mesh, const Instance& instance) {
  merged.Append(mesh, instance.placement);
  // These are the vertices that Append() has just added. They keep their paint numbers, which
  // multiply by white when the merged mesh is drawn.
  for (Vertex& vertex : std::span(merged.vertices).last(mesh.vertices.size())) {
    if (vertex.paint != 0) vertex.color = vertex.color * instance.paints[vertex.paint - 1];
    if (instance.tint != kOpaqueWhite) vertex.color = vertex.color * instance.tint;
  }
}

}  // namespace engine

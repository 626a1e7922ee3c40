/*
 * Builds, merges and measures triangle meshes. Append() bakes a transformed copy of one mesh into
 * another, and for a mirroring matrix it corrects both the sign of the normals and the winding, so
 * that the copy still faces outwards.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/mat3x3.hpp>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 half = Size() * 0.5f;
  const Vec3 centre = matrix * Vec4(Centre(), 1);
  // The absolute columns add up to the farthest reach along each axis: a square of half size 1
  // turned by 45 degrees reaches 0.71 + 0.71 = 1.41.
  const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {centre - reach, centre + reach};
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  constexpr float kLeastArea = 1e-8f;
  const Vec3 corner = vertices[a].position;
  // The length of the cross product is twice the triangle's area.
  if (glm::length(glm::cross(vertices[b].position - corner, vertices[c].position - corner)) < kLeastArea) return;
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
  const bool mirrors = Mirrors(matrix);
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  // The cofactors keep normals upright under an uneven scale, and need no inverse.
  const glm::mat3 normalMatrix =
      glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);

  const auto base = static_cast<uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = normalMatrix * vertex.normal;
    // A normal that was flattened to zero stays zero here instead of becoming NaN.
    vertex.normal /= std::max(glm::length(vertex.normal), std::numeric_limits<float>::min());
    vertices.push_back(vertex);
  }
  for (const uint32_t index : other.indices) indices.push_back(base + index);
  // Reading the new indices backwards turns each triangle over: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
  if (mirrors) std::reverse(indices.end() - std::ssize(other.indices), indices.end());
}

Bounds Mesh::Measure() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

bool Mirrors(const Mat4& matrix) { return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0; }

}  // namespace engine

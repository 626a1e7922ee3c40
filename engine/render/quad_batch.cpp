#include "engine/render/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 placeIn;
layout(location = 2) in vec4 shapeIn;
layout(location = 3) in vec4 styleIn;
layout(location = 4) in vec4 roomIn;
layout(location = 5) in vec3 sweepIn;
layout(location = 6) in vec4 colorIn;
out vec4 place, room, color;
flat out vec4 shape, style;
flat out vec3 sweep;

void main() {
  place = placeIn;
  shape = shapeIn;
  style = styleIn;
  room = roomIn;
  sweep = sweepIn;
  color = vec4(colorIn.rgb * colorIn.a, colorIn.a);
  gl_Position = worldToClip * vec4(position, 1.0);
})";

// No branches and one texture read: a software renderer pays for every path at every pixel.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec4 place, room, color;
flat in vec4 shape, style;
flat in vec3 sweep;
out vec4 result;

void main() {
  vec2 across = dFdx(place.xy), up = dFdy(place.xy);
  float pixel = sqrt((dot(across, across) + dot(up, up)) * 0.5) + 1e-6;

  vec2 corner = abs(place.xy) - shape.xy + shape.z;
  float depth = shape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  depth = min(depth, shape.w - depth);
  float past = place.x, before = dot(place.xy, sweep.xy);
  depth = min(depth, sweep.z > 1.5 ? 1e6 : sweep.z > 0.5 ? max(past, before) : min(past, before));

  vec4 texel = texture(picture, place.zw);
  bool isField = style.z > 0.0;
  depth = isField ? (texel.a - style.w) / style.z : depth;
  float cover = clamp(depth / (pixel + style.x) + 0.5, 0.0, 1.0);
  cover = style.x > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
  cover *= step(0.0, min(min(room.x, room.y), min(room.z, room.w)));
  result = color * (style.y > 0.5 && !isField ? texel : vec4(1.0)) * cover;
})";

/// Room around a shape for its smoothed edge.
constexpr float kFringe = 1.5f;
constexpr float kSolid = 1e6f;

/// The part of the plane that needs drawing.
Box AreaOf(const Quad& quad) {
  Box area = quad.box.Grown(quad.texture ? 0 : kFringe + quad.blur / 2);
  for (int axis = 0; axis < 2; ++axis) {
    if (quad.shown.min[axis] > 0) area.min[axis] = quad.box.At(quad.shown.min)[axis];
    if (quad.shown.max[axis] < 1) area.max[axis] = quad.box.At(quad.shown.max)[axis];
  }
  return area;
}

Vec3 SweepOf(float share) {
  if (share >= 1) return {0, 0, 2};
  return {-std::cos(share * 2 * kPi), std::sin(share * 2 * kPi), share > 0.5f};
}

}  // namespace

QuadBatch::QuadBatch()
    : program(kVertexShader, kFragmentShader),
      geometry(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                {1, 4, offsetof(Vertex, place)},
                                {2, 4, offsetof(Vertex, shape)},
                                {3, 4, offsetof(Vertex, style)},
                                {4, 4, offsetof(Vertex, room)},
                                {5, 3, offsetof(Vertex, sweep)},
                                {6, 4, offsetof(Vertex, color), gl::Scalar::UnitByte}}),
      blank(Picture(1, 1)) {}

void QuadBatch::Begin(const Mat4& newWorldToClip, bool newDepthTest) {
  Flush();
  worldToClip = newWorldToClip;
  depthTest = newDepthTest;
}

void QuadBatch::Add(const Quad& quad, const Mat4& toSheet, const Box& clip, const Mat4& sheetToWorld) {
  const Box area = AreaOf(quad);
  const Color lower = quad.lowerColor.value_or(quad.color);
  if (quad.box.IsEmpty() || quad.shown.IsEmpty() || quad.sweep <= 0 || (quad.color.a <= 0 && lower.a <= 0)) return;
  if (area.Transformed(toSheet).Within(clip).IsEmpty()) return;
  if (quad.texture && texture && quad.texture != texture) Flush();
  if (quad.texture) texture = quad.texture;

  const Vec2 half = quad.box.Size() / 2.0f;
  Vertex vertex;
  vertex.shape = {half, std::min({quad.radius, half.x, half.y}), quad.ring > 0 ? quad.ring : kSolid};
  // A picture brings its own edge, and the pieces of a sliced one must meet without a seam.
  if (quad.texture && quad.radius <= 0) vertex.shape = {kSolid / 4, kSolid / 4, 0, kSolid};
  vertex.style = {quad.blur, quad.texture != nullptr, quad.slope, quad.level};
  vertex.sweep = SweepOf(quad.sweep);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = area.At(corner), shares = (point - quad.box.min) / quad.box.Size();
    const Vec4 onSheet = toSheet * Vec4(point, 0, 1);
    vertex.position = sheetToWorld * onSheet;
    vertex.place = {point - quad.box.Center(), quad.texels.At(shares)};
    vertex.room = {Vec2(onSheet) - clip.min, clip.max - Vec2(onSheet)};
    vertex.color = Pixel::From(Lerp(lower, quad.color, corner.y));
    vertices.push_back(vertex);
  }
}

void QuadBatch::Flush() {
  const gl::Texture* used = std::exchange(texture, nullptr);
  if (vertices.empty()) return;
  const size_t indexCount = vertices.size() / 4 * 6;
  if (indices.size() < indexCount) {
    for (auto first = static_cast<uint32_t>(indices.size() / 6 * 4); first < 2 * vertices.size(); first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    geometry.SetIndices(indices);
  }
  geometry.SetVertices(std::as_bytes(std::span(vertices)));
  gl::Apply({.depthTest = depthTest});
  program.Use();
  program.Set("worldToClip", worldToClip);
  program.Set("picture", 0);
  (used ? *used : blank).Bind();
  geometry.Draw(0, indexCount);
  vertices.clear();
}

}  // namespace engine

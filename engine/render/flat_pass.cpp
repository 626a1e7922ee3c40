/*
 * Sorts the visuals that a view sees and gathers their quads into batches. Draw calls AddQuads on
 * each visual, which hands its quads back through Add; Flush sends what has gathered whenever the
 * texture changes, and once more at the end. Batching never reorders quads, because later ones are
 * meant to cover earlier ones.
 */
#include "engine/render/flat_pass.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/shaders.h"
#include "engine/render/view.h"

namespace engine {
namespace {

Picture DrawDisc() {
  constexpr int kSide = 64;
  constexpr float kRadius = kSide / 2;
  Picture picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The half steps to the middle of the pixel. Alpha reaches 1 at 29 pixels from the centre
      // and 0 at 31, which gives a soft rim inside the picture's edge.
      const float inside = kRadius - 1 - glm::length(Vec2(x, y) + 0.5f - kRadius);
      picture.At(x, y) = Pixel::From(kWhite.WithAlpha(inside / 2));
    }
  }
  return picture;
}

}  // namespace

FlatPass::FlatPass()
    : program(shaders::kFlatVertex, shaders::kFlatFragment),
      geometry(sizeof(Corner), {{0, 3, offsetof(Corner, position)},
                                {1, 2, offsetof(Corner, uv)},
                                {2, 4, offsetof(Corner, color), gl::Scalar::UnitByte}}),
      disc(DrawDisc(), {.mipmaps = true}) {}

void FlatPass::Draw(const Scenery& scenery, const View& view, bool onTop) {
  visuals.clear();
  for (const FlatVisual* visual : scenery.All<FlatVisual>()) {
    if (visual->onTop == onTop && (view.layers & MaskOf(visual->Self().layer))) visuals.push_back(visual);
  }
  if (visuals.empty()) return;
  const Vec3 toEye = view.rotation * -kForward;
  std::ranges::sort(visuals, {}, [&](const FlatVisual* visual) {
    // A larger product is nearer to the eye, so within one order the farthest comes first.
    return std::pair(visual->order, glm::dot(visual->Self().Position(), toEye));
  });

  // Add needs the matrix too, to leave out quads that are out of view.
  worldToClip = view.worldToClip;
  gl::Apply({.depthTest = !onTop});
  program.Use();
  program.Set("worldToClip", worldToClip);
  for (const FlatVisual* visual : visuals) visual->AddQuads(*this, view);
  Flush();
}

void FlatPass::Add(const gl::Texture& texture, const std::array<Corner, 4>& quad) {
  Bounds clip;
  for (const Corner& corner : quad) clip.Include(worldToClip * Vec4(corner.position, 1));
  if (!clip.MeetsUnitCube()) return;

  // Must come before `current` changes, since Flush binds that texture for the quads already
  // gathered.
  if (&texture != current) Flush();
  current = &texture;
  const auto first = static_cast<uint32_t>(corners.size());
  corners.insert(corners.end(), quad.begin(), quad.end());
  // Two triangles share the diagonal from the first corner to the third: the second quad of a
  // batch gets 4, 5, 6 and 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void FlatPass::Add(const gl::Texture& texture, Vec3 centre, Vec3 right, Vec3 up, Color color) {
  const Pixel tint = Pixel::From(color);
  // Pictures are uploaded top row first, so v is 0 along the upper edge.
  Add(texture, {{{centre - right + up, {0, 0}, tint},
                 {centre + right + up, {1, 0}, tint},
                 {centre + right - up, {1, 1}, tint},
                 {centre - right - up, {0, 1}, tint}}});
}

void FlatPass::Flush() {
  if (indices.empty()) return;
  current->Bind();
  geometry.SetVertices(std::as_bytes(std::span(corners)));
  geometry.SetIndices(indices);
  geometry.Draw(0, indices.size());
  corners.clear();
  indices.clear();
}

}  // namespace engine

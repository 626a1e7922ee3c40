/*
 * Draws the models that a view can see, in three steps that share one batcher. Cull() sorts them
 * into plain ones and finished ones, which are see-through, textured or greyed. Then the shadow
 * map is drawn from the sun's side, and after it the plain models without blending and the
 * finished ones blended over them. Each step flushes the batcher before the next changes the
 * program or the state, or copies would be drawn with the wrong ones.
 */
#include "engine/render/model_pass.h"

#include <algorithm>
#include <limits>

#include "engine/render/model.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr int kPictureUnit = 0, kShadowUnit = 1;
constexpr float kShadowLiftTexels = 2.2f;
constexpr float kShadowSpreadTexels = 1.25f;

/// The same map everywhere, so that a picture looks alike with and without a graphics card. Its large texels are half
/// of what makes the shadows soft.
constexpr int kShadowSide = 1024;

/// Where the model lies in clip space, unless it is out of sight.
std::optional<Bounds> InSight(const Model& model, uint32_t layers, const Mat4& worldToClip) {
  // An empty box has to be turned away before it is transformed, as its size is negative and
  // overflows a float.
  if (!(layers & MaskOf(model.Self().layer)) || !model.shapes || model.shapes->Extent().IsEmpty()) return std::nullopt;
  // The box is transformed without a division by w, so the matrix must be a parallel projection.
  const Bounds clip = model.shapes->Extent().Transformed(worldToClip * model.Self().WorldMatrix());
  return clip.MeetsUnitCube() && clip.Size().x > 0 ? std::optional(clip) : std::nullopt;
}

const Material& MaterialOf(const Model& model) { return OrPlain(model.Look().material); }

Color TintOf(const Model& model) { return model.Look().tint * MaterialOf(model).color; }

Instance InstanceOf(const Model& model) {
  Instance instance{.placement = model.Self().WorldMatrix(), .tint = Pixel::From(TintOf(model))};
  // The model's own paints replace the material's as a whole, not one by one. Paints beyond
  // kPaints are ignored, and those not given stay white.
  const std::vector<Color>& paints = model.Look().paints.empty() ? MaterialOf(model).paints : model.Look().paints;
  for (size_t i = 0; i < paints.size() && i < kPaints; ++i) instance.paints[i] = Pixel::From(paints[i]);
  return instance;
}

}  // namespace

ModelPass::ModelPass()
    : shadowMap(kShadowSide),
      shadowProgram(shaders::kShadowVertex, shaders::kShadowFragment),
      plainProgram(shaders::kModelVertex, shaders::kModelFragment),
      finishedProgram(shaders::kModelVertex, shaders::kModelFragment, "#define FINISHED"),
      blank(Picture(1, 1)) {}

void ModelPass::Draw(const Scenery& scenery, const View& view, const gl::Target& target) {
  Cull(scenery, view);
  if (plain.empty() && finished.empty()) return;
  const Sun sun = FindSun(scenery, view);
  gl::Apply({.depthTest = true, .depthWrite = true, .blend = false, .cullBackFaces = true});
  DrawShadows(scenery, view, sun);

  target.Bind();
  Use(plainProgram, view, sun);
  for (const Seen& seen : plain) batches.Add(seen.model->shapes->Fine(), InstanceOf(*seen.model));
  batches.Flush();

  if (finished.empty()) return;
  // Depth is still written, so a see-through model hides whatever is drawn behind it later. That
  // is why Cull() puts the farther ones first.
  gl::Apply({.depthTest = true, .depthWrite = true, .blend = true, .cullBackFaces = true});
  Use(finishedProgram, view, sun);
  DrawFinished();
}

ModelPass::Sun ModelPass::FindSun(const Scenery& scenery, const View& view) {
  for (const Light* light : scenery.All<Light>()) {
    if (view.layers & MaskOf(light->Self().layer)) return {*light, light->Self().Rotation()};
  }
  // Without a light in the view's layers the sun turns with the camera and casts no shadows.
  const Quat overTheShoulder = view.rotation * FromEuler({25, 30, 0});
  return {{.shadows = false}, overTheShoulder};
}

void ModelPass::Cull(const Scenery& scenery, const View& view) {
  plain.clear();
  finished.clear();
  for (const Model* model : scenery.All<Model>()) {
    const std::optional<Bounds> clip = InSight(*model, view.layers, view.worldToClip);
    if (!clip) continue;
    const Material& material = MaterialOf(*model);
    if (const float opacity = TintOf(*model).a; opacity < 1) {
      // Sorting is ascending, so the depth is negated: depths 0.2 and 0.8 become -0.2 and -0.8,
      // and the farther model is drawn first. A fully transparent model is dropped.
      if (opacity > 0) finished.push_back({model, -clip->Centre().z});
    } else if (material.texture || material.grey > 0) {
      // Opaque ones share the lowest order, so they come before all see-through ones, and the sort
      // then groups them by material to save draw calls.
      finished.push_back({model, std::numeric_limits<float>::lowest()});
    } else {
      // Small things stand on large ones. Drawn first, they spare the shading of all that they hide.
      plain.push_back({model, clip->Size().x});
    }
  }
  std::ranges::sort(plain, {}, &Seen::order);
  std::ranges::sort(finished, {}, [](const Seen& seen) { return std::pair(seen.order, &MaterialOf(*seen.model)); });
}

void ModelPass::DrawShadows(const Scenery& scenery, const View& view, const Sun& sun) {
  // Begin() runs even when there are no shadows, because Use() still passes on the map's matrix,
  // texel size and depths.
  shadowMap.Begin(view, sun.rotation, sun.lighting.shadowCeiling);
  if (!sun.lighting.shadows) return;
  shadowProgram.Use();
  shadowProgram.Set("worldToClip", shadowMap.WorldToClip());
  // Goes through all models again instead of those that Cull() kept, since one outside the view
  // can still cast a shadow into it. See-through models cast none.
  for (const Model* model : scenery.All<Model>()) {
    if (model->shadow && TintOf(*model).a >= 1 && InSight(*model, view.layers, shadowMap.WorldToClip())) {
      batches.Add(model->shapes->Coarse(), {.placement = model->Self().WorldMatrix()});
    }
  }
  batches.Flush();
}

void ModelPass::Use(const gl::Program& program, const View& view, const Sun& sun) const {
  program.Use();
  program.Set("worldToClip", view.worldToClip);
  program.Set("toEye", view.rotation * -kForward);
  program.Set("toSun", sun.rotation * -kForward);
  program.Set("sun", sun.lighting.sun);
  program.Set("sky", sun.lighting.sky);
  program.Set("ground", sun.lighting.ground);
  program.Set("worldToShadow", shadowMap.WorldToClip());
  program.Set("shadowLift", shadowMap.TexelSize() * kShadowLiftTexels);
  // A fraction of the map's side: 1.25 / 1024 is about 0.0012.
  program.Set("shadowSpread", kShadowSpreadTexels / kShadowSide);
  program.Set("shadowMap", kShadowUnit);
  shadowMap.Depths().Bind(kShadowUnit);
}

void ModelPass::DrawFinished() {
  const Model* previous = nullptr;
  for (const auto& [model, order] : finished) {
    const Material& material = MaterialOf(*model);
    // Texture, mapping and grey hold for a whole draw call, so what waits must go out before they
    // change. Neighbours with the same material and offset share a batch.
    if (!previous || &material != &MaterialOf(*previous) || model->textureOffset != previous->textureOffset) {
      batches.Flush();
      (material.texture ? material.texture->Texture(true) : blank).Bind(kPictureUnit);
      finishedProgram.Set("mapping", material.Mapping(model->textureOffset));
      finishedProgram.Set("grey", material.grey);
    }
    batches.Add(model->shapes->Fine(), InstanceOf(*model));
    previous = model;
  }
  batches.Flush();
}

}  // namespace engine

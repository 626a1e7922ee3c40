#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "engine/render/camera.h"
#include "engine/render/flat_pass.h"
#include "engine/render/model.h"
#include "engine/render/model_pass.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

/// A software renderer takes and frees megabytes for every picture. Handing them back to the system each time, only to
/// fault them in again, was a third of a picture's time.
void KeepFreedMemory() {
  constexpr int kKeptBytes = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kKeptBytes);
}

}  // namespace

/// The renderer's GL objects and what it does with them.
class Renderer::Painter {
 public:
  explicit Painter(World& world) : scenery(world.Service<Scenery>()), screen(world.Service<Screen>()) {}

  const gl::Target& Paint() {
    FitTargets();
    ListCameras();

    // Only models need several samples a pixel. The cameras after the last that sees any draw on the plain target.
    const auto flatOnes =
        std::find_if(cameras.rbegin(), cameras.rend(), [&](auto* camera) { return SeesModels(*camera); }).base();
    const bool anyModels = flatOnes != cameras.begin();
    (anyModels ? sampled : finished)->Bind();
    gl::ClearColor(cameras.empty() ? kBlack : cameras.front()->background.value_or(kBlack));
    for (const Camera* camera : std::span(cameras.begin(), flatOnes)) Draw(*camera, *sampled);
    if (anyModels) sampled->CopyTo(*finished);
    for (const Camera* camera : std::span(flatOnes, cameras.end())) Draw(*camera, *finished);
    return *finished;
  }

 private:
  void FitTargets() {
    if (finished && finished->Width() == screen.Width() && finished->Height() == screen.Height()) return;
    sampled.emplace(screen.Width(), screen.Height(), kSamples);
    finished.emplace(screen.Width(), screen.Height());
  }

  /// In order, without those that a background hides.
  void ListCameras() {
    cameras.assign(scenery.All<Camera>().begin(), scenery.All<Camera>().end());
    std::ranges::sort(cameras, {}, &Camera::depth);
    const auto lowest = std::find_if(cameras.rbegin(), cameras.rend(), [](auto* camera) { return camera->background; });
    if (lowest != cameras.rend()) cameras.erase(cameras.begin(), lowest.base() - 1);
  }

  bool SeesModels(const Camera& camera) const {
    return std::ranges::any_of(scenery.All<Model>(), [&](auto* model) { return camera.Sees(model->Self().layer); });
  }

  void Draw(const Camera& camera, const gl::Target& target) {
    const View view = camera.CurrentView();
    target.Bind();
    gl::ClearDepth();
    models.Draw(scenery, view, target);
    flats.Draw(scenery, view, false);
    for (Overlay* overlay : scenery.Overlays()) overlay->Draw(view);
    flats.Draw(scenery, view, true);
  }

  const Scenery& scenery;
  const Screen& screen;
  ModelPass models;
  FlatPass flats;
  std::optional<gl::Target> sampled, finished;
  std::vector<const Camera*> cameras;
};

Renderer::Renderer(World& world) {
  gl::UseOffscreenContext();
  if (gl::IsSoftware()) KeepFreedMemory();
  painter = std::make_unique<Painter>(world);
}

Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
  const gl::Target& picture = painter->Paint();
  picture.CopyTo(gl::Target::OfWindow(picture.Width(), picture.Height()));
}

Picture Renderer::TakePicture() {
  const auto start = std::chrono::steady_clock::now();
  gl::Drawn() = {};
  Picture picture = painter->Paint().Read();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  lastStats = {gl::Drawn().drawCalls, gl::Drawn().triangles, taken.count()};
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace engine

/*
 * Sets up a world for a test, loads scenes from text and runs frames by count, by time or until a
 * condition holds. Time here is counted in frames, not by the clock.
 */
#include "tests/support/stage.h"

#include <fmt/core.h>

#include <cmath>

#include "tests/support/folders.h"

namespace test {

Stage::Stage(engine::World::Options options)
    : world(std::move(options)),
      assets(world.Provide<engine::AssetStore>(std::vector<std::string>{TestsFolder() / "assets", ShippedAssets()})),
      types(world.Service<engine::TypeRegistry>()) {}

void Stage::Load(const std::string& objects) {
  // A new name for each load, test_1 and then test_2, keeps a later scene from sharing a file with
  // an earlier one.
  const std::string name = fmt::format("test_{}", ++loads);
  assets.AddFile(fmt::format("scenes/{}.yaml", name), "children:\n" + objects);
  world.Service<engine::Scenes>().LoadNow(name);
}

void Stage::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame();
}

void Stage::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * engine::kFramesPerSecond))); }

bool Stage::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  for (int frame = 0; frame < std::lround(mostSeconds * engine::kFramesPerSecond); ++frame) {
    if (condition()) return true;
    world.RunFrame();
  }
  // Asked once more, since the last frame may have brought it about.
  return condition();
}

engine::Object& Stage::Find(std::string_view path) {
  engine::Object* found = world.Root().Find(path);
  if (!found) throw std::runtime_error(fmt::format("the scene has no {}", path));
  return *found;
}

}  // namespace test

/*
 * Replaces the objects of one scene by those of another document. Load just checks and stores a
 * name; LoadPending, which the constructor ties to the SceneChange phase, passes it to LoadNow,
 * and that clears, builds, binds and wakes in this order. LoadNow lets a DataError out to its
 * caller, while LoadPending stores its text and asks the world to quit.
 */
#include "engine/data/scenes.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/data/object_builder.h"
#include "engine/data/reader.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string DocumentOf(std::string_view scene) {
  std::string document = "scenes/";
  // The mask keeps the value from being negative, which std::tolower does not allow for a
  // character.
  for (const char letter : scene) document += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter & 255));
  return document;
}

}  // namespace

Scenes::Scenes(World& world) : world(world) { world.On(Phase::SceneChange).Add(this, &Scenes::LoadPending); }

bool Scenes::Exists(std::string_view name) const { return world.Service<AssetStore>().FindDocument(DocumentOf(name)); }

void Scenes::Load(std::string name) {
  if (!Exists(name)) throw DataError(world.Service<AssetStore>().ExplainMissing(DocumentOf(name)));
  pending = std::move(name);
}

void Scenes::LoadNow(const std::string& name) {
  const auto start = std::chrono::steady_clock::now();
  const Node& scene = world.Service<AssetStore>().Expanded({.kind = Node::Kind::Scalar, .text = DocumentOf(name)});
  const Node* tops = scene.Find("children");
  // Comes before ClearScene, so a document of the wrong shape leaves the old scene standing.
  if (!tops || scene.items.size() > 1) scene.Fail("a scene is a map with the one entry 'children'");

  if (!currentName.empty()) {
    world.ClearScene();
    Guarded([&] { OnUnloaded.Raise(); });
  }
  currentName = name;
  ObjectBuilder builder;
  for (const Node& top : tops->items) builder.Add(top, world.Root());
  builder.Bind();
  builder.Wake();
  // Emptied as it is thrown, or it would end the next load as well.
  if (wakeFailure) throw *std::exchange(wakeFailure, std::nullopt);
  Guarded([&] { OnLoaded.Raise(currentName); });
  lastLoadMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Scenes::LoadPending() {
  if (!pending) return;
  try {
    // Emptied before loading, so that a Load called meanwhile stays pending instead of being wiped
    // out.
    LoadNow(*std::exchange(pending, std::nullopt));
  } catch (const DataError& error) {
    failure = error.what();
    log::Error("{}", error.what());
    world.RequestQuit();
  }
}

}  // namespace engine

#include "app/game.h"

#include <filesystem>

#include "app/component_types.h"
#include "engine/data/scenes.h"
#include "engine/data/type_registry.h"

namespace pelmora {
namespace {

/// The designer data lies beside the program's bin/ folder.
std::string ShippedAssets() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace

Game::Game(GameOptions options) : world(std::move(options.world)), firstScene(std::move(options.firstScene)) {
  options.assets.push_back(ShippedAssets());
  auto& assets = world.Provide<engine::AssetStore>(std::move(options.assets));
  world.Provide<platform::Device>(platform::DeviceOnDisk(options.device, assets));
  world.Provide<engine::Mixer>(world, options.audio);
  world.Service<engine::Screen>().Resize(options.width, options.height);
  AddComponentTypes(world.Service<engine::TypeRegistry>());
}

void Game::Start() { world.Service<engine::Scenes>().LoadNow(firstScene); }

}  // namespace pelmora

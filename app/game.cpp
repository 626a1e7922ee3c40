#include "app/game.h"

#include <filesystem>

#include "app/component_types.h"
#include "app/stand_in_server.h"
#include "engine/data/scenes.h"
#include "engine/data/type_registry.h"
#include "platform/user_folders.h"

namespace pelmora {
namespace {

/// The designer data lies beside the program's bin/ folder.
std::string ShippedAssets() {
  // /proc/self/exe leads to the running program, so the working directory plays no part:
  // /x/bin/game gives /x/assets.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace

Game::Game(GameOptions options) : world(options.world), firstScene(std::move(options.firstScene)) {
  // A developer's scenes play on saves of their own, never on the player's.
  if (options.device.dataDir.empty() && firstScene.starts_with("Developer")) {
    options.device.dataDir = platform::UserFolders::Find("").saves + "/developer";
  }
  options.assets.push_back(ShippedAssets());
  auto& assets = world.Provide<engine::AssetStore>(std::move(options.assets));
  auto& device = world.Provide<platform::Device>(platform::DeviceOnDisk(options.device, assets));
  device.handset.missingPackages = options.device.missingApps;
  device.attribution.source = options.device.installSource;
  // The clock is asked anew at each reading, so the device follows the game's calendar.
  device.unixMilliseconds = [&clock = world.clock] { return clock.UnixMilliseconds(); };
  if (options.repeatable) device.billing.sheet.MakeRepeatable(options.world.seed);
  if (device.settings.serverHost.empty()) {
    const std::string folder = !options.serverFolder.empty()
                                   ? options.serverFolder
                                   : platform::UserFolders::Find(options.device.dataDir).saves + "/server";
    world.Provide<StandInServer>(world, folder, options.repeatable ? std::optional(options.world.seed) : std::nullopt);
  }
  world.Provide<engine::Mixer>(world, options.audio);
  world.Service<engine::Screen>().Resize(options.width, options.height);
  AddComponentTypes(world.Service<engine::TypeRegistry>());
}

void Game::Start() { world.Service<engine::Scenes>().LoadNow(firstScene); }

}  // namespace pelmora

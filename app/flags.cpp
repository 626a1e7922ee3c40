/*
 * Ties command-line flags to the fields of a GameOptions. Simple values are bound straight to
 * their field, while the size, the market and the attribution go through callbacks that read the
 * text and throw a CLI::ValidationError when it does not fit. Nothing is written until the caller
 * parses, so the options must live at least that long.
 */
#include "app/flags.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/game.h"
#include "engine/render/picture.h"

namespace pelmora {
namespace {

int ReadSide(std::string_view text) {
  int side = 0;
  const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
  // The number starts at 0, and from_chars leaves it so when the text has no digits or overflows
  // an int; the range check then refuses both. Trailing text, as in 540a, stops the reading short
  // of the end and is refused too.
  if (end != text.end() || side < 1 || side > engine::Picture::kLargestSide) {
    throw CLI::ValidationError("--size", "write it as 540x960, with up to 4096 a side");
  }
  return side;
}

/// NETWORK:CAMPAIGN, or a network alone.
platform::InstallSource ReadInstallSource(std::string_view text) {
  const size_t colon = text.find(':');
  platform::InstallSource source{.network = std::string(text.substr(0, colon))};
  // Only the first colon divides: a:b:c gives the network a and the campaign b:c.
  if (colon != std::string_view::npos) source.campaign = text.substr(colon + 1);
  if (source.network.empty()) throw CLI::ValidationError("--attribution", "write it as NETWORK:CAMPAIGN");
  return source;
}

}  // namespace

void AddGameFlags(CLI::App& commandLine, GameOptions& options) {
  const auto readSize = [&options](const std::string& text) {
    const size_t cross = text.find('x');
    options.width = ReadSide(text.substr(0, cross));
    // Without a cross the height is read from empty text, which ReadSide refuses; a second cross,
    // as in 1x2x3, fails as trailing text.
    options.height = ReadSide(cross == std::string::npos ? "" : text.substr(cross + 1));
  };
  const auto readMarket = [&options](const std::string& name) {
    options.device.market = engine::ParseEnum<platform::GameMarket>(name);
    if (!options.device.market) throw CLI::ValidationError("--market", "it is Bazaar, Myket or GooglePlay");
  };

  commandLine.add_option("--data-dir", options.device.dataDir, "Keep saves, settings and logs in this folder");
  commandLine.add_option("--seed", options.world.seed, "The seed of the game's random numbers");
  commandLine.add_option_function<std::string>("--market", readMarket, "The store: Bazaar, Myket or GooglePlay");
  commandLine.add_option("--device-id", options.device.deviceId, "The identifier of the simulated handset");
  commandLine.add_option("--missing-app", options.device.missingApps,
                         "An app that the handset has not installed, such as a store's (may be repeated)");
  commandLine.add_option_function<std::string>(
      "--attribution", [&options](const std::string& text) { options.device.installSource = ReadInstallSource(text); },
      "The advertisement that the handset's attribution kit finds behind the install, as NETWORK:CAMPAIGN; "
      "without it the install is organic");
  commandLine.add_option("--server", options.device.serverHost, "The game server, as HOST:PORT");
  commandLine.add_option("--ca-file", options.device.caFile, "The certificates to trust for that server");
  commandLine.add_option("--server-data", options.serverFolder,
                         "Where the game's own server keeps its accounts, when --server is not given");
  commandLine.add_option_function<std::string>("--size", readSize, "The size of the screen, as 540x960");
  // Each use of the flag takes a single folder, which must exist; more folders need the flag
  // again.
  commandLine.add_option("--assets", options.assets, "A folder of designer data to lay over the shipped one")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  commandLine.add_option("--scene", options.firstScene, "The scene to start in")->capture_default_str();
}

}  // namespace pelmora

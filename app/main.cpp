/*
 * Reads the flags into a set of options, then opens a window, builds the game and runs it there. A
 * std::exception thrown while playing ends as one line on the error stream and a failing exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/flags.h"
#include "app/game.h"
#include "engine/window/real_time.h"
#include "engine/window/window.h"

namespace {

void Play(const pelmora::GameOptions& options) {
  engine::Window window("Pelmora", options.width, options.height);
  pelmora::Game game(options);
  game.world.Service<platform::Device>().handset.desktop = {engine::OpenInBrowser, engine::CopyToClipboard};
  window.ApplySize(game.world);
  game.Start();
  engine::RunInWindow(game.world, window);
}

}  // namespace

int main(int argc, char** argv) {
  // These are defaults that the flags may override: --seed replaces the random seed.
  pelmora::GameOptions options{.world = {.seed = std::random_device()(), .calendar = engine::Clock::System()},
                               .audio = engine::AudioOutput::Device};
  CLI::App commandLine("Pelmora: run a gym whose customers' exercise powers coin miners.");
  pelmora::AddGameFlags(commandLine, options);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Play(options);
  } catch (const std::exception& error) {
    std::cerr << "pelmora: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

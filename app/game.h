#pragma once

#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "platform/device_on_disk.h"

namespace pelmora {

/// How one run of the game is set up.
struct GameOptions {
  /// Folders of designer data that lie over the shipped one.
  std::vector<std::string> assets;
  std::string firstScene = "Splash Screen";
  /// Where the stand-in server keeps its accounts when no server is set. Empty: beside the saves.
  std::string serverFolder;
  int width = engine::Screen::kDesignWidth;
  int height = engine::Screen::kDesignHeight;
  platform::DeviceFlags device;
  engine::World::Options world;
  /// The stand-in server's keys and codes, and the test purchases' order ids, follow the world's seed, so that a
  /// scripted run repeats. Never for a player: they could be guessed.
  bool repeatable = false;
  engine::AudioOutput audio = engine::AudioOutput::Silent;
};

/// The whole game on a world of its own, the same with a window and without.
class Game {
 public:
  /// Chooses the back-ends. What it throws is a sentence for the player.
  explicit Game(GameOptions options);

  /// Loads the first scene. Bad data throws.
  void Start();

  engine::World world;

 private:
  std::string firstScene;
};

}  // namespace pelmora

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "tools/bench/city_run.h"
#include "tools/bench/crowd_run.h"
#include "tools/bench/new_game.h"

namespace {

void AddCrowd(CLI::App& app, bench::CrowdOptions& options) {
  CLI::App& crowd = *app.add_subcommand("crowd", "Animated walkers cross a floor of obstacles and triggers.");
  crowd.add_option("--walkers", options.walkers)->capture_default_str()->check(CLI::Range(0, 100'000));
  crowd.add_option("--frames", options.frames)->capture_default_str()->check(CLI::PositiveNumber);
  crowd.add_option("--seed", options.seed)->capture_default_str();
  crowd.callback([&options] {
    const bench::CrowdResult result = bench::RunCrowd(options);
    fmt::print(R"({{"walkers":{},"frames":{},"us_per_frame":{:.1f},"arrivals":{},"trigger_events":{}}}{})",
               options.walkers, options.frames, result.microsecondsPerFrame, result.arrivals, result.triggerEvents,
               '\n');
  });
}

void AddCity(CLI::App& app, bench::CityOptions& options) {
  CLI::App& city = *app.add_subcommand("city", "The game scene on a finished city with all its workers.");
  city.add_option("--city", options.game.city, "From 0; -1 is the last city of the list")->capture_default_str();
  city.add_option("--hours", options.hours, "Game hours played without a picture")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 1000.0));
  city.add_option("--pictures", options.pictures, "Pictures taken afterwards, two frames apart")
      ->capture_default_str()
      ->check(CLI::Range(1, 100'000));
  city.add_option("--player", options.autoplay, "autoplay: the driver's player plays; idle: it stands still")
      ->transform(CLI::CheckedTransformer(std::map<std::string, bool>{{"autoplay", true}, {"idle", false}}))
      ->capture_default_str();
  city.add_option("--seed", options.game.seed)->capture_default_str();
  city.add_option("--data-dir", options.game.dataDir, "Keep the saves here; else in a folder removed afterwards");
  city.add_option("--shot", options.shot, "Write the last picture to this PNG");
  city.callback([&options] { fmt::print("{}\n", bench::RunCity(options).Text()); });
}

void AddStart(CLI::App& app, bench::NewGameOptions& options) {
  CLI::App& start = *app.add_subcommand("start", "A new player's first frames in the game scene.");
  start.add_option("--language", options.locale, "en or fa")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, engine::Locale>{{"en", engine::Locale::en}, {"fa", engine::Locale::fa}}))
      ->capture_default_str();
  start.add_option("--seconds", options.seconds, "Game seconds of play after the start-up")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 600.0));
  start.add_option("--width", options.width)->capture_default_str();
  start.add_option("--height", options.height)->capture_default_str();
  start.add_option("--seed", options.seed)->capture_default_str();
  start.callback([&options] { fmt::print("{}\n", bench::RunNewGame(options).ToJson().Text()); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::CrowdOptions crowd;
  bench::CityOptions city;
  bench::NewGameOptions start;
  CLI::App app("Measures the engine and the game, and prints one line of JSON.");
  app.require_subcommand(1);
  AddCrowd(app, crowd);
  AddCity(app, city);
  AddStart(app, start);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    engine::log::Error("{}", error.what());
  }
  return engine::log::ErrorCount() == 0 ? 0 : 1;
}

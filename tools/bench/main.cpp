#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "tools/bench/crowd_run.h"

int main(int argc, char** argv) {
  bench::CrowdOptions options;
  CLI::App app("Measures the engine, and prints one line of JSON.");
  app.require_subcommand(1);
  CLI::App& crowd = *app.add_subcommand("crowd", "Animated walkers cross a floor of obstacles and triggers.");
  crowd.add_option("--walkers", options.walkers)->capture_default_str()->check(CLI::Range(0, 100'000));
  crowd.add_option("--frames", options.frames)->capture_default_str()->check(CLI::PositiveNumber);
  crowd.add_option("--seed", options.seed)->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    const bench::CrowdResult result = bench::RunCrowd(options);
    fmt::print(R"({{"walkers":{},"frames":{},"us_per_frame":{:.1f},"arrivals":{},"trigger_events":{}}}{})",
               options.walkers, options.frames, result.microsecondsPerFrame, result.arrivals, result.triggerEvents,
               '\n');
  } catch (const std::exception& error) {
    engine::log::Error("{}", error.what());
  }
  return engine::log::ErrorCount() == 0 ? 0 : 1;
}

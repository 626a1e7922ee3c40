#include <unistd.h>

#include <csignal>

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "engine/data/scenes.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

double ResidentMebibytes() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Json Wait(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  arguments.End();
  driver.Wait(seconds);
  return {};
}

template <bool kPaused>
Json SetPaused(Driver& driver, Arguments& arguments) {
  arguments.End();
  driver.World().SetPaused(kPaused);
  return {};
}

Json Quit(Driver& driver, Arguments& arguments) {
  arguments.End();
  driver.Quit();
  return {};
}

/// `kill`: the game ends at once, as a phone ends one that it has sent to the background, with no word to the game
/// and nothing saved; what the next start finds is what the last save left. The answer comes first.
Json Kill(Driver& driver, Arguments& arguments) {
  arguments.End();
  if (driver.report) driver.report(Json::Object{{"ok", true}});
  std::raise(SIGKILL);
  return {};
}

Json Shot(Driver&, Arguments& arguments) {
  const std::string file(arguments.Rest());
  engine::UpdateLayout();
  engine::WritePng(engine::Service<engine::Renderer>().TakePicture(), file);
  return {};
}

/// `resize WxH`: the window takes another shape while the game runs, as a player's may.
Json Resize(Driver&, Arguments& arguments) {
  const std::string_view size = arguments.Rest();
  const size_t cross = size.find('x');
  const std::optional<double> width = ParseNumber(size.substr(0, cross));
  const std::optional<double> height =
      cross == std::string_view::npos ? std::nullopt : ParseNumber(size.substr(cross + 1));
  const auto isSide = [](std::optional<double> side) {
    return side && *side >= 1 && *side <= engine::Picture::kLargestSide && *side == std::floor(*side);
  };
  if (!isSide(width) || !isSide(height)) {
    throw Failure(fmt::format("write the size as 540x960, with up to {} a side", engine::Picture::kLargestSide));
  }
  engine::Service<engine::Screen>().Resize(static_cast<int>(*width), static_cast<int>(*height));
  return {};
}

Json Stats(Driver& driver, Arguments& arguments) {
  arguments.End();
  int objects = -1;  // The root is not of the scene.
  driver.World().Root().ForEachBelow([&](engine::Object&) { ++objects; });
  const auto* renderer = driver.World().TryService<engine::Renderer>();
  const engine::DrawStats drawn = renderer ? renderer->LastStats() : engine::DrawStats();

  Json stats = driver.meter.Take();
  stats.Set("objects", objects);
  stats.Set("rssMiB", ResidentMebibytes());
  stats.Set("sceneLoadMs", engine::Service<engine::Scenes>().LastLoadMilliseconds());
  stats.Set("drawCalls", drawn.drawCalls);
  stats.Set("triangles", drawn.triangles);
  stats.Set("drawMs", drawn.milliseconds);
  return stats;
}

}  // namespace

void AddRunCommands(Driver& driver) {
  driver.Add("wait", Wait);
  driver.Add("pause", SetPaused<true>);
  driver.Add("resume", SetPaused<false>);
  driver.Add("quit", Quit);
  driver.Add("kill", Kill);
  driver.Add("shot", Shot);
  driver.Add("resize", Resize);
  driver.Add("stats", Stats);
}

}  // namespace drive

#include "tools/bench/city_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/data/scenes.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/workers/worker_manager.h"
#include "tools/bench/frame_costs.h"
#include "tools/drive/autoplay/autoplayer.h"

namespace bench {
namespace {

using platform::Json;

constexpr double kHour = 3600;
constexpr double kSampleSeconds = 60;    ///< Objects and memory are sampled once a game minute.
constexpr double kGrowthAllowed = 1.05;  ///< The last hour's highest over the first hour's: more is growth.

/// Of /proc/self/status: VmRSS now, or VmHWM for the most that the process has ever held.
double MebibytesOf(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

int CountObjects(engine::World& world) {
  int objects = -1;  // The root is not of the scene.
  world.Root().ForEachBelow([&](engine::Object&) { ++objects; });
  return objects;
}

/// The highest of what was sampled in one hour.
struct Hour {
  int objects = 0;
  double residentMiB = 0;

  void Take(int count, double mebibytes) {
    objects = std::max(objects, count);
    residentMiB = std::max(residentMiB, mebibytes);
  }
  bool Exceeds(const Hour& first) const {
    return objects > first.objects * kGrowthAllowed || residentMiB > first.residentMiB * kGrowthAllowed;
  }
  Json ToJson() const { return Json::Object{{"objects", objects}, {"rssMiB", residentMiB}}; }
};

void Append(Json::Object& figures, const Json::Object& more) {
  figures.insert(figures.end(), more.begin(), more.end());
}

/// Samples objects and memory once a game minute, and keeps the highest of each hour.
class Samples {
 public:
  Samples(engine::World& world, double hours)
      : world(world), start(world.clock.Now()), byHour(static_cast<size_t>(std::max(std::ceil(hours), 1.0))) {}

  void AfterFrame() {
    if (world.clock.Now() < next) return;
    next += kSampleSeconds;
    // A sample on the hour belongs to the hour that it ends.
    const double hour = (world.clock.Now() - start - kSampleSeconds / 2) / kHour;
    byHour[std::clamp<size_t>(static_cast<size_t>(std::max(hour, 0.0)), 0, byHour.size() - 1)].Take(
        CountObjects(world), MebibytesOf("VmRSS:"));
  }

  Json ByHour() const {
    Json::Array hours;
    for (const Hour& hour : byHour) hours.push_back(hour.ToJson());
    return hours;
  }

  engine::World& world;
  double start;
  double next = start + kSampleSeconds;
  std::vector<Hour> byHour;
};

/// Without a picture, for the hours asked: speed, allocations, memory and the worst frame.
void PlayWithoutPicture(drive::Driver& driver, const CityOptions& options, Json::Object& figures) {
  engine::World& world = driver.World();
  FrameCosts costs(world);
  Samples samples(world, options.hours);
  const auto ordinary = std::exchange(driver.runWorldFrame, [&](engine::World&) {
    costs.RunFrame();
    samples.AfterFrame();
  });
  const auto realStart = std::chrono::steady_clock::now();
  if (options.autoplay) {
    drive::Autoplayer(driver, options.hours * kHour, std::nullopt).Play();
  } else {
    while (world.clock.Now() < samples.start + options.hours * kHour) driver.RunFrame();
  }
  driver.runWorldFrame = ordinary;

  const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
  const double played = world.clock.Now() - samples.start;
  Append(figures, {
                      {"player", options.autoplay ? "autoplay" : "idle"},
                      {"gameHours", played / kHour},
                      {"realSeconds", realSeconds},
                      {"speed", played / std::max(costs.wallMicroseconds / 1e6, 1e-9)},
                      {"usPerFrame", costs.MicrosecondsPerFrame()},
                      {"allocationsPerFrame", costs.AllocationsPerFrame()},
                      {"peakMiB", MebibytesOf("VmHWM:")},
                      {"firstHour", samples.byHour.front().ToJson()},
                      {"lastHour", samples.byHour.back().ToJson()},
                      {"grows", samples.byHour.back().Exceeds(samples.byHour.front())},
                      {"byHour", samples.ByHour()},
                      {"worstFrameMs", costs.worstPlay / 1000},
                      {"worstFrameAt", costs.worstPlayAt},
                      {"framesOver4ms", costs.framesOverAim},
                      {"saves", costs.saves},
                      {"worstSaveMs", costs.worstSave / 1000},
                  });
}

/// With a picture every second frame, as at 30 pictures a second. The first picture starts GL and is left out. The
/// processor time of all threads tells more than the wall clock on a busy machine, for the renderer shares out its
/// work.
void PlayWithPicture(engine::World& world, const CityOptions& options, Json::Object& figures) {
  FrameCosts costs(world);
  engine::Renderer& renderer = world.Service<engine::Renderer>();
  int64_t mostCalls = 0, mostTriangles = 0;
  double drawMs = 0, worstDrawMs = 0, cycleMs = 0, cpuMs = 0;
  engine::Picture last;
  for (int picture = 0; picture <= options.pictures; ++picture) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessMicroseconds();
    costs.RunFrame();
    costs.RunFrame();
    engine::UpdateLayout();
    last = renderer.TakePicture();
    if (picture == 0) continue;
    const engine::DrawStats& drawn = renderer.LastStats();
    mostCalls = std::max(mostCalls, drawn.drawCalls);
    mostTriangles = std::max(mostTriangles, drawn.triangles);
    drawMs += drawn.milliseconds;
    worstDrawMs = std::max(worstDrawMs, drawn.milliseconds);
    cycleMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpuMs += (ProcessMicroseconds() - cpuStart) / 1000;
  }
  if (!options.shot.empty()) engine::WritePng(last, options.shot);
  const double count = std::max(options.pictures, 1);
  Append(figures, {
                      {"drawCalls", mostCalls},
                      {"triangles", mostTriangles},
                      {"pictureMs", drawMs / count},
                      {"worstPictureMs", worstDrawMs},
                      {"msPerPicture", cycleMs / count},
                      {"picturesPerSecond", 1000 / std::max(cycleMs / count, 1e-3)},
                      {"cpuMsPerPicture", cpuMs / count},
                  });
}

}  // namespace

Json RunCity(const CityOptions& options) {
  FinishedGame game(options.game);
  engine::World& world = game.Driver().World();
  Json::Object figures{
      {"city", game.City()},
      {"steps", pelmora::GameDataLoader::current->currentMapData->buildingCompletedCount},
      {"workers", Count(pelmora::Locate<pelmora::WorkerManager>()->Workers())},
      {"cores", static_cast<int64_t>(std::thread::hardware_concurrency())},
      {"sceneLoadMs", world.Service<engine::Scenes>().LastLoadMilliseconds()},
      {"sceneLoadCpuMs", game.LoadMicroseconds() / 1000},
  };
  PlayWithoutPicture(game.Driver(), options, figures);
  PlayWithPicture(world, options, figures);
  figures.emplace_back("errors", engine::log::ErrorCount());
  game.Driver().Quit();
  return figures;
}

}  // namespace bench

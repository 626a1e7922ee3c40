#include "tools/bench/new_game.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/data/scenes.h"
#include "platform/device.h"
#include "platform/http/http_client.h"
#include "tools/bench/finished_city.h"
#include "tools/bench/frame_costs.h"
#include "tools/drive/driver.h"
#include "tools/drive/frame_meter.h"
#include "tools/drive/start_up.h"

namespace bench {
namespace {

using platform::Json;

constexpr const char* kGameScene = "GamePlay 1";
constexpr double kAimMilliseconds = 16;  ///< One frame at 60 a second.

}  // namespace

const FrameCost& NewGameRun::Worst() const {
  if (frames.empty()) throw std::logic_error("no frame of the game scene was measured");
  return *std::ranges::max_element(frames, {}, &FrameCost::milliseconds);
}

int NewGameRun::FramesOver(double milliseconds) const {
  return static_cast<int>(
      std::ranges::count_if(frames, [&](const FrameCost& frame) { return frame.milliseconds > milliseconds; }));
}

Json NewGameRun::ToJson() const {
  const FrameCost& worst = Worst();
  Json::Array dearest;
  std::vector<FrameCost> sorted = frames;
  std::ranges::sort(sorted, std::ranges::greater{}, &FrameCost::wallMilliseconds);
  sorted.resize(std::min<size_t>(sorted.size(), 5));
  for (const FrameCost& frame : sorted) {
    dearest.push_back(Json::Object{{"at", frame.at},
                                   {"ms", frame.milliseconds},
                                   {"wallMs", frame.wallMilliseconds},
                                   {"serverWaitMs", frame.serverWaitMilliseconds},
                                   {"saved", frame.saved},
                                   {"allocations", frame.allocations},
                                   {"inPlay", frame.inPlay}});
  }
  return Json::Object{
      {"sceneLoadMs", sceneLoadMs},
      {"frames", static_cast<int64_t>(frames.size())},
      {"worstFrameMs", worst.milliseconds},
      {"worstFrameAt", worst.at},
      {"framesOver16ms", FramesOver(kAimMilliseconds)},
      {"dearest", dearest},
  };
}

NewGameRun RunNewGame(const NewGameOptions& options) {
  DataFolder folder("");
  pelmora::GameOptions game;
  game.device.dataDir = folder.Path();
  game.world.seed = options.seed;
  game.width = options.width;
  game.height = options.height;
  drive::Driver driver(game);

  NewGameRun run;
  bool inPlay = false;
  driver.runWorldFrame = [&](engine::World& world) {
    auto& scenes = world.Service<engine::Scenes>();
    const bool wasInGame = scenes.CurrentName() == kGameScene;
    const int64_t allocatedBefore = drive::AllocationsSoFar();
    const auto& http = world.Service<platform::HttpClient>();
    const double waitedBefore = http.SecondsWaitedForServer();
    const int64_t commitsBefore = world.Service<platform::Device>().store.Commits();
    const double start = OwnMicroseconds();
    const auto wallStart = std::chrono::steady_clock::now();
    world.RunFrame();
    const double took = (OwnMicroseconds() - start) / 1000;
    const double waited = (http.SecondsWaitedForServer() - waitedBefore) * 1000;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count() - waited;
    if (scenes.CurrentName() != kGameScene) return;
    if (!wasInGame) {
      run.sceneLoadMs = took;
      return;
    }
    run.frames.push_back({world.clock.Now(), took, wall, waited, drive::AllocationsSoFar() - allocatedBefore, inPlay,
                          world.Service<platform::Device>().store.Commits() != commitsBefore});
  };
  drive::EnterGame(driver, options.locale);
  inPlay = true;
  driver.Wait(options.seconds);
  driver.Quit();
  return run;
}

}  // namespace bench

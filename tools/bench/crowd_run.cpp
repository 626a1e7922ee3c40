#include "tools/bench/crowd_run.h"

#include <chrono>

#include "engine/data/scenes.h"
#include "engine/data/type_registry.h"
#include "engine/motion/types.h"
#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "engine/scene/world.h"
#include "tools/bench/walker.h"

namespace bench {

using namespace engine;

CrowdResult RunCrowd(const CrowdOptions& options) {
  World world({.seed = options.seed});
  world.Provide<AssetStore>(std::vector<std::string>{BENCH_ASSETS});
  TypeRegistry& types = world.Service<TypeRegistry>();
  AddMotionTypes(types);
  AddPhysicsTypes(types);
  AddNavigationTypes(types);
  types.Add<Crowd, Walker>();

  world.Service<Scenes>().LoadNow("Crowd");
  const Ref<Crowd> crowd = world.Root().FindBelow<Crowd>();
  crowd->AddWalkers(options.walkers);

  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < options.frames; ++frame) world.RunFrame();
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return {Share(elapsed.count(), options.frames), crowd->arrivals, crowd->triggerEvents};
}

}  // namespace bench

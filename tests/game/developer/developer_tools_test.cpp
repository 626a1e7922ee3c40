/*
 * Checks the developer tools in a bare stage: a scan of the object tree for broken numbers, a
 * walker that patrols a list of points, and a key listener. The scenes are loaded from YAML, so
 * the fixture registers the component types before a test loads anything.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/physics/obstacle.h"
#include "engine/physics/types.h"
#include "engine/ui/input.h"
#include "game/developer/developer_tools.h"
#include "game/developer/types.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

struct DeveloperTools : testing::Test, test::Stage, Tracked {
  DeveloperTools() {
    engine::AddPhysicsTypes(types);
    AddDeveloperTypes(types);
  }
};

TEST_F(DeveloperTools, BrokenNumbersAreFoundInTransformsAndColliders) {
  Load(R"(
- {name: Fine, at: [1, 0, 2], Obstacle: {size: [1, 1, 1]}}
- {name: Holder, children: [{name: Lost}, {name: Squashed}, {name: Wall, Obstacle: {size: [1, 1, 1]}}]}
)");
  EXPECT_TRUE(DebugInvalidObjects::Check(world.Root()).empty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  // Each object gets one fault: a NaN position, an infinite scale, an infinite collider size.
  // Their parent must not be reported for them.
  Find("Holder/Lost").SetLocalPosition({nan, 0, 0});
  Find("Holder/Squashed").SetLocalScale({1, infinity, 1});
  Find<engine::Obstacle>("Holder/Wall").size.x = infinity;
  EXPECT_THAT(DebugInvalidObjects::Check(world.Root()),
              ElementsAre("/Holder/Lost has an invalid transform", "/Holder/Squashed has an invalid transform",
                          "/Holder/Wall has invalid collider bounds"));
  EXPECT_FALSE(DebugInvalidObjects::IsInvalidVector({1, 2, 3}));
}

TEST_F(DeveloperTools, TheWalkerGoesRoundItsPointsAndTheSpaceKeyRingsTwice) {
  Load(R"(
- {name: A, at: [3, 0, 0]}
- {name: B, at: [3, 0, 3]}
- {name: Walker, RigidBody: {radius: 0.3}, AIHandler: {moveSpeed: 4, points: [/A, /B]}}
- {name: Bell, DovrikTest: {}}
)");
  std::vector<int> visited;
  AIHandler& walker = Find<AIHandler>("Walker");
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    // Records changes of target rather than frames. With two points, a third entry can only be a
    // return, as in 0, 1, 0; the three legs of 3 units take about 2.25 s at speed 4.
    if (visited.empty() || visited.back() != walker.CurrentPoint()) visited.push_back(walker.CurrentPoint());
  }
  EXPECT_THAT(visited, testing::IsSupersetOf({0, 1}));
  EXPECT_GE(visited.size(), 3u);  // Back to the first after the last.

  int rings = 0;
  Find<DovrikTest>("Bell").OnSpacePressed.Add(this, [&] { ++rings; });
  world.Service<engine::Input>().PressKey("Space");
  // Both rings must come from a single key press within these two frames.
  RunFrames(2);
  EXPECT_EQ(rings, 2);
}

}  // namespace
}  // namespace pelmora

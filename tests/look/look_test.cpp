/*
 * Runs whole scenes for set times and checks what drawing them costs. Each test sets up a scene,
 * lets the world run, then calls Shoot, which takes a picture, holds its draw calls and triangles
 * to the budget and can keep the picture. Only the gym test also asserts that something has
 * changed between two pictures.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/component_types.h"
#include "engine/render/renderer.h"
#include "engine/text/localization.h"
#include "framework/shell/game_settings_dialog.h"
#include "online/server/server_manager.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr int kMostDrawCalls = 120, kMostTriangles = 150'000;

class LookScene : public testing::Test, public test::Stage {
 protected:
  LookScene() { pelmora::AddComponentTypes(types); }

  /// Draws within the budget. With PELMORA_SHOTS set to a folder, the picture is kept there for a person to judge.
  Picture Shoot(const std::string& name) {
    Renderer& renderer = world.Service<Renderer>();
    const Picture picture = renderer.TakePicture();
    // Read straight after TakePicture, so that the counts belong to this picture. The time is
    // printed when pictures are kept, but never checked.
    const DrawStats stats = renderer.LastStats();
    EXPECT_LE(stats.drawCalls, kMostDrawCalls);
    EXPECT_LE(stats.triangles, kMostTriangles);
    if (const char* folder = std::getenv("PELMORA_SHOTS")) {
      WritePng(picture, std::string(folder) + "/" + name + ".png");
      std::cout << name << ": " << stats.drawCalls << " calls, " << stats.triangles << " triangles, "
                << stats.milliseconds << " ms\n";
    }
    return picture;
  }
};

TEST_F(LookScene, ShowsAGymWithPeopleWhoWalk) {
  world.Service<Scenes>().LoadNow("look");
  RunSeconds(1);
  const Picture before = Shoot("first");
  const Vec3 place = Find("/Gym/Walker 0").Position();
  const Quat leg = Find("/Gym/Walker 0/Body/Left Leg").LocalRotation();
  RunSeconds(0.4);
  // Pixels could differ through any change in the scene, so the walker's place and leg are
  // compared too. More than 0.2 units in 0.4 s means a mean speed above 0.5 units a second.
  EXPECT_NE(Shoot("play").pixels, before.pixels);
  EXPECT_GT(glm::distance(Find("/Gym/Walker 0").Position(), place), 0.2f);
  EXPECT_GT(AngleBetween(Find("/Gym/Walker 0/Body/Left Leg").LocalRotation(), leg), 10);

  world.Service<Localization>().Select(Locale::fa);
  Find("/Canvas/Dialog").SetActive(true);
  RunSeconds(1);
  Shoot("dialog");
}

TEST_F(LookScene, ACrowdAndHundredsOfItemsFitTheBudget) {
  Load("[{use: look/gym}, {use: look/crowd}, {use: ui/camera}, {use: look/interface}]");
  // Holds the budget at 0.5, 1 and 1.5 s of the run, not at a single moment.
  for (int i = 0; i < 3; ++i) {
    RunSeconds(0.5);
    Shoot("crowd");
  }
}

TEST_F(LookScene, TheSettingsOfTheRegionBoundEditionInvite) {
  // The flag and the language are set before the load, so the scene starts with both in force.
  pelmora::ServerManager::LocalIp->iran = true;
  world.Service<Localization>().Select(Locale::fa);
  world.Service<Scenes>().LoadNow("GamePlay 1");
  RunSeconds(1);
  Find<pelmora::GameSettingsDialog>("/Settings").OpenDialog();
  RunSeconds(1);
  Shoot("settings_region_bound");
}

}  // namespace
}  // namespace engine

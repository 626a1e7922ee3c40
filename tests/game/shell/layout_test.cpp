/*
 * Checks where interface elements end up on the screen, in pixels or world units, after resizing,
 * panel swaps and screen insets. The first three tests run in the shipped scene, while the anchor
 * cases each build a small stage of their own. Frames are run before measuring, since layout and
 * movement take effect as the stage runs.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "framework/shell/ui_manager.h"
#include "tests/game/shell/game_scene.h"

namespace pelmora {
namespace {

TEST_F(ShellScene, EveryTemplateThatItNamesIsSound) { EXPECT_NO_THROW(engine::CheckTemplates()); }

TEST_F(ShellScene, TheJoystickCoversTheScreenWhateverItsShape) {
  for (const glm::ivec2 size : {glm::ivec2(1080, 2520), glm::ivec2(600, 800)}) {
    Service<engine::Screen>().Resize(size.x, size.y);
    RunFrames(1);
    const engine::Box box = Find<engine::Rect>("/Canvas/Main/Joystick").PixelBox();
    // The errors of both corners are added, so together they must stay under one pixel.
    EXPECT_LT(glm::length(box.min) + glm::distance(box.max, Vec2(size)), 1);
  }
}

TEST_F(ShellScene, PanelsSwapForTheBrandCoinRoom) {
  assets.AddFile("swap.yaml", R"(
    name: Swap
    Canvas: {}
    UIManager:
      UICamera: /Interface Camera
      MainCamera: /Camera Rig/Camera
      mainUi: .
      extraUIForVantrelRoom: [{canvasTransform: ., canvasGroup: Side, transform: Side}]
      uIForVantrelRoom: [{canvasTransform: ., canvasGroup: Middle, transform: Middle}]
    children:
      - {name: Side, at: [192, 0], Rect: {size: 50}, CanvasGroup: {}}
      - {name: Middle, Rect: {size: 50}, CanvasGroup: {}})");
  auto& ui = Template::Named("swap").Create<UIManager>();
  // Out of sight from the first frame, even while game time stands still.
  Time().SetScale(0);
  RunFrames(1);
  EXPECT_EQ(Find<engine::CanvasGroup>("/Swap/Middle").alpha, 0);
  EXPECT_NEAR(Find("/Swap/Middle").Position().x, 0, 1e-3);
  Time().SetScale(1);
  // Side rests at 192 canvas units, which is 2 in world units, and slides out to 3 as it fades.
  // Middle only fades and stays at the centre. The 1.1 seconds let the swap finish before the
  // exact alpha values are compared.
  const auto expectRoom = [&](bool inRoom) {
    RunSeconds(1.1);
    EXPECT_EQ(Find<engine::CanvasGroup>("/Swap/Side").alpha, inRoom ? 0 : 1);
    EXPECT_EQ(Find<engine::CanvasGroup>("/Swap/Middle").alpha, inRoom ? 1 : 0);
    EXPECT_NEAR(Find("/Swap/Side").Position().x, inRoom ? 3 : 2, 1e-3);
    EXPECT_NEAR(glm::length(Find("/Swap/Middle").Position()), 0, 1e-3);
  };
  expectRoom(false);
  // Entering twice in a row must leave the panels where they are, rather than push Side out a
  // second time.
  for (const bool inRoom : {true, true, false}) {
    ui.ChangeStateVantrelRoom(inRoom);
    expectRoom(inRoom);
  }
}

TEST(EdgeAnchor, KeepsClearOfANotch) {
  // The screen is 540 by 960, so a box at [10, 20] from the centre is expected at (280, 500). Top
  // gives 960 - 60 = 900 and Bottom gives 10. Right gives 540 - 30 = 510, though the inset of 30
  // is on the left. The weights give 0.5 * 540 = 270 and 0.25 * 960 = 240.
  const struct {
    const char* fields;
    Vec2 pixel, size;
  } cases[] = {
      {"", {280, 500}, {50, 50}},
      {"horizontalAnchor: Right, verticalAnchor: Top", {510, 900}, {50, 50}},
      {"horizontalAnchor: Left, horizontalAnchorWithSafeArea: false, verticalAnchor: Bottom", {0, 10}, {50, 50}},
      {"horizontalAnchor: Center, horizontalWeight: 0.5, verticalWeight: 0.25", {270, 500}, {270, 240}},
  };
  for (const auto& [fields, pixel, size] : cases) {
    SCOPED_TRACE(fields);
    test::Stage stage;
    AddComponentTypes(stage.types);
    Service<engine::Screen>().SetInsets({.left = 30, .bottom = 10, .top = 60});
    stage.Load(std::string(R"(
      - use: ui/camera
      - name: Canvas
        Canvas: {}
        children: [{name: Box, at: [10, 20], Rect: {size: 50}, UI_AdjustPosition: {)") +
               fields + "}}]");
    stage.RunFrames(2);
    const engine::Box box = stage.Find<engine::Rect>("/Canvas/Box").PixelBox();
    EXPECT_LT(glm::distance((box.min + box.max) / 2.0f, pixel), 0.1f);
    EXPECT_LT(glm::distance(box.Size(), size), 0.1f);
  }
}

}  // namespace
}  // namespace pelmora

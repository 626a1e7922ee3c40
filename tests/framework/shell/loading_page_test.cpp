/*
 * Shows and hides the loading page, and checks that each event comes when its fade is over and not
 * when the call is made.
 */
#include "framework/shell/loading_page.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/vector_image.h"
#include "framework/shell/types.h"
#include "tests/framework/framework_stage.h"

namespace pelmora {
namespace {

using LoadingPageTest = test::FrameworkStage;

TEST_F(LoadingPageTest, FadesInAndOutAndTellsWhenEachIsDone) {
  // The fixture does not add the shell's types, so they must be registered before the scene that
  // uses them is loaded.
  AddShellTypes(types);
  Load("  - use: shell/loading_page");
  auto& page = Find<LoadingPage>("Loading Page");
  page.OnShowLoadingPageEvent.Add(Say("shown"));
  page.OnHideLoadingPageEvent.Add(Say("hidden"));
  engine::Object& overlay = Find("Loading Page/Overlay");

  page.Show();
  // Part of the way in: the overlay is already up, but "shown" is not yet told.
  RunSeconds(0.1);
  EXPECT_TRUE(overlay.IsActive());
  EXPECT_TRUE(Find("Loading Page/Overlay/Spinner").IsActiveInScene());
  EXPECT_TRUE(heard.empty());
  RunSeconds(0.3);
  EXPECT_THAT(heard, testing::ElementsAre("shown"));
  EXPECT_FLOAT_EQ(overlay.Get<engine::CanvasGroup>().alpha, 1);

  page.Hide();
  RunSeconds(0.4);
  EXPECT_THAT(heard, testing::ElementsAre("shown", "hidden"));
  EXPECT_FALSE(overlay.IsActive());
}

}  // namespace
}  // namespace pelmora

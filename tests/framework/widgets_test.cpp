/*
 * Loads small widgets into a test stage from a few lines of YAML, drives them through their own
 * calls, and runs frames or seconds before reading what shows. Callbacks and pointer reports leave
 * words in a shared list, heard, so its content proves both which of them ran and in what order. A
 * callback that must not run is given a word that the final check does not list.
 */
#include "engine/render/line_renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_collider.h"
#include "engine/ui/scroll_view.h"
#include "framework/prices/price_slots.h"
#include "framework/widgets/click_collider_event_controller.h"
#include "framework/widgets/extra_button_manager.h"
#include "framework/widgets/line_curve.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/progress_bar_visual.h"
#include "framework/widgets/scroll_to_item.h"
#include "game/progression/level/player_level_manager.h"
#include "tests/framework/framework_stage.h"

namespace pelmora {
namespace {

using engine::Rect;
using testing::ElementsAre;

using Widgets = test::FrameworkStage;

TEST_F(Widgets, ABarShowsItsShareOfTheTrackAndOnlyACompletedChangeReportsItsEnd) {
  Load("- {name: UI, Canvas: {}, children: [{use: widgets/progress_bar, name: Bar, Rect: {size: [-340, 20]}}]}");
  auto& bar = Find<ProgressBar>("UI/Bar");
  const auto widthAfter = [&](double seconds) { return RunSeconds(seconds), Find<Rect>("UI/Bar/Fill").Size().x; };

  // The amount stays unclamped at 30 / 20 = 1.5, while the fill stops at the full track, 200 wide.
  bar.Refresh(30, 20, false, 1, Say("not animated"));
  EXPECT_EQ(widthAfter(0.1), 200);
  EXPECT_EQ(bar.FillAmount(), 1.5f);
  // A maximum of zero gives an empty bar instead of a division by zero.
  bar.Refresh(5, 0);
  EXPECT_EQ(widthAfter(0.1), 0);
  EXPECT_EQ(bar.FillAmount(), 0);

  bar.Refresh(1, 1, true, 1, Say("replaced"));
  EXPECT_NEAR(widthAfter(0.25), 50, 0.1);
  // A new change starts from the width shown, not from the old target: from 50 towards 3/4 of 200
  // = 150, so half a second later it is at 100. The change it cuts short never reports its end.
  bar.Refresh(3, 4, true, 1, Say("done"));
  EXPECT_NEAR(widthAfter(0.5), 100, 0.1);
  EXPECT_EQ(widthAfter(2), 150);
  EXPECT_THAT(heard, ElementsAre("done"));

  // The track grows by 200 to 400, and the fill follows with no new Refresh: 3/4 of 400 = 300.
  Find<Rect>("UI/Bar").SetSizeDelta({-140, 20});
  EXPECT_EQ(widthAfter(0.1), 300);
}

TEST_F(Widgets, AProgressIconRunsOneProgressAtATimeAndHidesAFrameAfterItIsFull) {
  Load("- use: widgets/progress_icon");
  auto& visual = Find<ProgressBarVisual>("Progress");
  const Object& icon = Find("Progress/Icon");
  const auto& fill = Find<engine::Image>("Progress/Icon/Fill");

  visual.SetProgressBar([] { return 0.25f; });
  RunFrames(5);
  // The refused call must leave the running progress alone, which is why the fill is read again
  // after it.
  EXPECT_THROW(visual.CompleteProgressBar(1), InvalidOperation);
  RunFrames(5);
  EXPECT_EQ(fill.FillAmount(), 0.25f);
  visual.StopProgressBar();

  // Six frames make 0.1 s. A duration of zero still shows the full icon for one frame before it
  // hides.
  for (const auto& [seconds, frames] : {std::pair(0.1f, 6), std::pair(0.0f, 1)}) {
    visual.CompleteProgressBar(seconds);
    RunFrames(frames);
    EXPECT_EQ(fill.FillAmount(), 1);
    EXPECT_TRUE(icon.IsActive());
    RunFrames(1);
    EXPECT_FALSE(icon.IsActive());
  }
}

TEST_F(Widgets, BadgesShowWhileAnyNotificationIsOutstanding) {
  Load("- {name: News, ExtraButtonManager: {badges: [Badge]}, children: [{name: Badge, active: false}]}");
  auto& button = Find<ExtraButtonManager>("News");
  const int first = button.AddNotification(), second = button.AddNotification();
  // Removing an id twice, or one never given out, changes nothing. A bare counter would have
  // dropped below zero here and hidden the badge while the second notification is still out.
  for (const int id : {first, first, 99}) button.RemoveNotification(id);
  EXPECT_TRUE(Find("News/Badge").IsActive());
  button.RemoveNotification(second);
  EXPECT_FALSE(Find("News/Badge").IsActive());
}

TEST_F(Widgets, AListGlidesToAnItemFromWhereverItIsAndAShortOneStaysAtTheTop) {
  Load(R"(
- name: UI
  Canvas: {}
  children:
    - use: ui/list
      with: {height: 400, rows: [{repeat: 10, name: Row <i>, Rect: {size: [100, 90]}}]}
      ScrollToItem: {scrollRect: .}
)");
  // With game time stopped, the glide has to run on unscaled time, as in a paused game.
  Time().SetScale(0);
  auto& list = Find<engine::ScrollView>("UI/List");
  const auto glideTo = [&](int row, std::string word) {
    Find<ScrollToItem>("UI/List").ScrollToItemSmooth(list.content->Self().Child(row).Get<Rect>(), Say(word));
  };
  for (const auto& [row, offset] : {std::pair(9, 590), std::pair(4, 290), std::pair(0, 0)}) {
    glideTo(5, "replaced");
    RunFrames(5);
    glideTo(row, "arrived");
    RunSeconds(0.4);
    EXPECT_NEAR(list.Offset(), offset, 0.1) << "row " << row;
  }
  // Three rows of 90 fit in the height of 400, so there is nothing to scroll, yet the callback
  // must still run.
  for (int row = 3; row < 10; ++row) list.content->Self().Child(row).SetActive(false);
  glideTo(2, "stayed");
  RunSeconds(0.4);
  EXPECT_EQ(list.Position(), 1);
  EXPECT_THAT(heard, ElementsAre("arrived", "arrived", "arrived", "stayed"));
}

TEST_F(Widgets, AColliderReportsWhatThePointerDoes) {
  Load(R"(
- {name: Camera, at: [0, 0.5, -10], Camera: {size: 5}}
- {name: Sign, PointerCollider: {}, ClickColliderEventController: {}}
)");
  Find<ClickColliderEventController>("Sign").OnClick.Add(
      this, [this](ClickType type) { heard.emplace_back(EnumName(type)); });
  auto& input = Service<engine::Input>();
  const Vec2 middle = Find<engine::PointerCollider>("Sign").CenterPixel().value();
  input.MovePointer(middle);
  input.PressPointer(middle);
  input.MovePointer(middle + 30.0f);
  input.ReleasePointer(middle + 30.0f);
  input.MovePointer({1, 1});
  RunFrames(5);
  EXPECT_THAT(heard, ElementsAre("ClickEnter", "ClickDown", "ClickDrag", "ClickUp", "ClickExit"));
}

TEST_F(Widgets, OnlyTheSlotOfAPricesKindShows) {
  Load("- {name: Gems, active: false, Label: {}}\n- {name: Free}");
  const std::vector<ProductCostReference> slots = {{CostType::Gem, Find("Gems"), Find<engine::Label>("Gems")},
                                                   {CostType::Free, Find("Free"), nullptr}};
  EXPECT_TRUE(ShowCost(slots, CostType::Gem, "12"));
  EXPECT_TRUE(Find("Gems").IsActive() && !Find("Free").IsActive());
  // The free slot has no label, which is allowed. The hidden gem label keeps its 12, as the text
  // goes to the chosen slot alone.
  EXPECT_TRUE(ShowCost(slots, CostType::Free, "0"));
  EXPECT_EQ(Find<engine::Label>("Gems").Text(), "12");
  EXPECT_FALSE(ShowCost(slots, CostType::Ad, ""));
}

TEST_F(Widgets, ACurveArchesBetweenItsPoints) {
  Load(R"(
- {name: End, at: [4, 0, 0]}
- name: Line
  LineRenderer: {}
  LineRenderedr_DrawCurve: {pointA: ., pointB: /End, segmentCount: 2, curveAmount: 3, lineRenderer: .}
)");
  // Two segments give three points. The control point lies 3 above the middle, at (2, 3, 0), and
  // the curve reaches half that height at its middle: 0.5 * 3 = 1.5.
  Find<LineRenderedr_DrawCurve>("Line").DrawQuadraticBezierCurve();
  EXPECT_THAT(Find<engine::LineRenderer>("Line").points, ElementsAre(kZero, Vec3(2, 1.5, 0), Vec3(4, 0, 0)));
}

}  // namespace
}  // namespace pelmora

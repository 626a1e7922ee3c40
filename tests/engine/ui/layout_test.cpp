#include "engine/render/screen.h"
#include "engine/ui/canvases.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/interface_fixture.h"

namespace engine {
namespace {

using Layouts = Interface;

TEST_F(Layouts, AnchorsFollowTheScreenAndKeepOutOfTheNotch) {
  Show(R"({name: Corner, at: [-10, -20], Rect: {anchor: TopRight, size: [100, 40], safe: true}},
          {name: Foot, Rect: {anchor: BottomEdge, size: [0, 50], margin: 5}})");
  EXPECT_THAT(Pixels("Corner"), IsAt(430, 900, 100, 40));
  EXPECT_THAT(Pixels("Foot"), IsAt(5, 5, 530, 50));
  EXPECT_NEAR(Find("/Canvas/Corner").Position().y, 5 - 20 / 96.0, 1e-4);

  Service<Screen>().Resize(1080, 2520);
  Service<Screen>().SetInsets({.top = 100});
  RunFrames(1);
  EXPECT_THAT(Pixels("Corner"), IsAt(860, 2300, 200, 80));

  // What code has moved stays as far from its anchor.
  Find("/Canvas/Corner").SetLocalPosition(Find("/Canvas/Corner").LocalPosition() - 30.0f * kRight);
  Service<Screen>().Resize(720, 960);
  RunFrames(1);
  EXPECT_THAT(Pixels("Corner"), IsAt(580, 800, 100, 40));
  EXPECT_THAT(Pixels("Foot"), IsAt(5, 5, 710, 50));
}

// The stick's ring is hidden until a finger comes down, and then put under it: a turn of the window while it was hidden
// must not move it away from the finger. What is placed from its anchor comes back at its anchor.
TEST_F(Layouts, WhatWasHiddenWhileTheScreenChangedShapeShowsWhereCodeOrItsAnchorPutsIt) {
  Show(R"({name: Area, Rect: {anchor: Fill, pivot: [0.5, 0]}, children: [
            {name: Ring, Rect: {size: 100}},
            {name: Note, at: [0, -50], Rect: {anchor: Top, size: [200, 40]}}]})");
  Object &ring = Find("/Canvas/Area/Ring"), &note = Find("/Canvas/Area/Note");
  ring.SetActive(false);
  note.SetActive(false);
  Service<Screen>().Resize(540, 1260);
  RunFrames(1);

  ring.SetActive(true);
  ring.SetLocalPosition({Find<Rect>("/Canvas/Area").PixelToLocal({100, 200}), 0});
  note.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(Pixels("Area/Ring"), IsAt(50, 150, 100, 100));
  EXPECT_THAT(Pixels("Area/Note"), IsAt(170, 1170, 200, 40));
}

TEST_F(Layouts, APinnedButtonFollowsItsPointAndStaysWhollyOnTheScreen) {
  Show("{name: Pin, Rect: {anchor: Center, size: 64, free: true}}");
  Rect& pin = Find<Rect>("/Canvas/Pin");
  pin.PinOver({100, 200}, {0, 120});
  RunFrames(1);
  EXPECT_THAT(Pixels("Pin"), IsAt(68, 288, 64, 64));

  for (const auto& [point, left, bottom] : {std::tuple{Vec2(-50, 950), 0, 896}, {Vec2(530, 10), 476, 0}}) {
    pin.PinOver(point);
    RunFrames(1);
    EXPECT_THAT(Pixels("Pin"), IsAt(left, bottom, 64, 64)) << point.x << ", " << point.y;
  }
}

// A button pinned where the screen is clear steps out from under the panels over the game, by the same margin as a
// sign, to the nearest place that is clear, so that it is seen and tapped whole; one pinned plainly stays on its point.
TEST_F(Layouts, APinnedButtonStandsClearOfThePanelsOverTheGame) {
  Show(R"({name: Note, at: [20, -20], Rect: {anchor: TopLeft, size: [300, 100]}, Image: {}, HeadsUpPanel: {}},
          {name: Pin, Rect: {anchor: Center, size: 64, free: true}})");
  Rect& pin = Find<Rect>("/Canvas/Pin");
  Canvases& canvases = Service<Canvases>();
  canvases.PinOver(pin, {200, 850});  // Under the note, which reaches from 20 to 320 across and from 840 to 940 up.
  RunFrames(1);
  EXPECT_THAT(Pixels("Pin"), IsAt(168, 768, 64, 64));  // Below it, 8 pixels clear.
  canvases.PinOver(pin, {200, 600});
  RunFrames(1);
  EXPECT_THAT(Pixels("Pin"), IsAt(168, 568, 64, 64));  // Where it is clear already, where its point is.
  pin.PinOver({200, 850});
  RunFrames(1);
  EXPECT_THAT(Pixels("Pin"), IsAt(168, 818, 64, 64));
}

// A display in the world that must be read slides in from the edge while its place is on the screen, with a margin,
// and shrinks away there once its place has gone beyond the edge, to nothing at its own width beyond; another is left
// where the world puts it.
TEST_F(Layouts, AWorldCanvasThatKeepsOnTheScreenIsSeenWholeWhileItsPlaceIsOnIt) {
  Show("", R"(
- {name: Eye, Camera: {size: 5}}
- {name: Sign, at: [0, 0, 5], WorldCanvas: {size: [100, 50], keepOnScreen: true}, Image: {}}
- {name: Plain, at: [0, 0, 5], WorldCanvas: {size: [100, 50]}, Image: {}})");
  // 96 pixels to a unit; the screen is 5.625 units across, and each canvas 192 by 96 pixels.
  const auto pixelsAt = [&](const std::string& name, Vec3 place) {
    Find("/" + name).SetPosition(place);
    RunFrames(1);
    return Find<Rect>("/" + name).PixelBox();
  };
  const std::tuple<Vec3, float, float> cases[] = {
      {{0, 0, 5}, 174, 432},     // In the middle.
      {{2.5, 0, 5}, 340, 432},   // Its place is near the right edge.
      {{-2.5, 4.8, 5}, 8, 856},  // Near the top left corner.
  };
  for (const auto& [place, left, bottom] : cases) {
    EXPECT_THAT(pixelsAt("Sign", place), IsAt(left, bottom, 192, 96)) << place.x << ", " << place.y;
  }
  // Its place half a unit beyond the right edge: a quarter of its width, so a quarter smaller, and whole at the edge.
  EXPECT_THAT(pixelsAt("Sign", {3.3125, 0, 5}), IsAt(388, 444, 144, 72));
  EXPECT_TRUE(pixelsAt("Sign", {4.8125, 0, 5}).IsEmpty());
  EXPECT_THAT(pixelsAt("Sign", {0, 0, 5}), IsAt(174, 432, 192, 96));  // Back, and whole again.
  EXPECT_THAT(pixelsAt("Plain", {2.5, 0, 5}), IsAt(414, 432, 192, 96));
}

// It stands clear of the panels over the game as well, by the same margin, in the nearest place that is: in the corner
// between the counters at the top and the column of buttons below them, out of both. A panel that is hidden or has
// faded out covers nothing.
TEST_F(Layouts, AWorldCanvasThatKeepsOnTheScreenStandsClearOfThePanelsOverTheGame) {
  Show(R"({name: Counters, at: [-10, -10], Rect: {anchor: TopRight, size: [200, 40]}, Image: {}, HeadsUpPanel: {}},
          {name: Buttons, at: [-10, -60], Rect: {anchor: TopRight, size: [60, 300]}, Image: {}, HeadsUpPanel: {}},
          {name: Faded, Rect: {anchor: Left, size: [100, 100]}, Image: {}, CanvasGroup: {alpha: 0}, HeadsUpPanel: {}})",
       R"(
- {name: Eye, Camera: {size: 5}}
- {name: Sign, WorldCanvas: {size: [100, 50], keepOnScreen: true}, Image: {}})");
  // 96 pixels to a unit, the middle of the screen at the origin; the sign is 192 by 96 pixels.
  const auto pixelsWithItsPlaceAt = [&](Vec2 pixel) {
    Find("/Sign").SetPosition({(pixel - Vec2(270, 480)) / 96.0f, 5});
    RunFrames(1);
    return Find<Rect>("/Sign").PixelBox();
  };
  EXPECT_THAT(pixelsWithItsPlaceAt({540, 960}), IsAt(270, 806, 192, 96));  // Left of the buttons, under the counters.
  EXPECT_THAT(pixelsWithItsPlaceAt({540, 1008}), IsAt(366, 854, 96, 48));  // Half a unit above: half its size.
  EXPECT_THAT(pixelsWithItsPlaceAt({500, 700}), IsAt(270, 652, 192, 96));  // Its place under the buttons.
  EXPECT_THAT(pixelsWithItsPlaceAt({0, 480}), IsAt(8, 432, 192, 96));      // Over the faded panel.

  Find("/Canvas/Counters").SetActive(false);
  EXPECT_THAT(pixelsWithItsPlaceAt({540, 960}), IsAt(270, 856, 192, 96));
}

TEST_F(Layouts, ARowSharesItsRoomSkipsHiddenChildrenAndMirrorsForPersian) {
  Show(
      R"({name: Row, Rect: {anchor: BottomLeft, size: [400, 60]}, Row: {padding: [10, 0, 30, 0], spacing: 5}, children: [
            {name: First, Rect: {size: 40}}, {name: Rest, Image: {}}, {name: Last, Rect: {size: [100, 20]}},
            {name: Close, at: [-4, 0], Rect: {anchor: TopRight, size: 10, free: true, mirror: true}}]})");
  EXPECT_THAT(Pixels("Row/First"), IsAt(10, 10, 40, 40));
  EXPECT_THAT(Pixels("Row/Rest"), IsAt(55, 0, 210, 60));
  EXPECT_THAT(Pixels("Row/Close"), IsAt(386, 50, 10, 10));

  Service<Localization>().Select(Locale::fa);
  Find("/Canvas/Row/Last").SetActive(false);
  RunFrames(1);
  EXPECT_THAT(Pixels("Row/First"), IsAt(350, 10, 40, 40));
  EXPECT_THAT(Pixels("Row/Rest"), IsAt(30, 0, 315, 60));
  EXPECT_THAT(Pixels("Row/Close"), IsAt(4, 50, 10, 10));
}

TEST_F(Layouts, AColumnGrowsWithItsWrappedTextAndItsGrid) {
  Show(
      R"({name: Panel, Rect: {anchor: TopLeft, size: [220, 0], fit: Height}, Column: {padding: 10, spacing: 6}, children: [
            {use: ui/text, with: {text: Hi}},
            {name: Grid, Rect: {anchor: Across, fit: Height}, Grid: {cell: [90, 30], spacing: 10, align: Start},
             children: [{name: A, Rect: {}}, {name: B, Rect: {}}, {name: C, Rect: {}}]}]})");
  EXPECT_THAT(Pixels("Panel"), IsAt(0, 840, 220, 120));
  EXPECT_THAT(Pixels("Panel/Grid/B"), IsAt(110, 890, 90, 30));

  Label& label = Find<Label>("/Canvas/Panel/Text");
  label.SetText("Carry water to the counter");
  UpdateLayout();
  EXPECT_THAT(Pixels("Panel/Grid/C"), IsAt(10, 820, 90, 30));
  EXPECT_EQ(label.Layout().size, 20);
  EXPECT_FALSE(label.Layout().isClipped);
}

// A column of buttons at the right that has more than it may hold in one column goes on in another to its left, in
// either language, and is as large as its columns together.
TEST_F(Layouts, AColumnThatWrapsGoesOnBesideItselfAwayFromItsAnchor) {
  Show(R"({name: Menu, at: [-14, -86], Rect: {anchor: TopRight, fit: Both}, Column: {spacing: 10, perLine: 2},
           children: [{name: A, Rect: {size: 40}}, {name: B, Rect: {size: 40}}, {name: C, Rect: {size: 40}},
                      {name: D, Rect: {size: [30, 40]}}, {name: E, Rect: {size: 40}}]})");
  const auto expectPlaces = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_THAT(Pixels("Menu"), IsAt(386, 784, 140, 90));
    EXPECT_THAT(Pixels("Menu/A"), IsAt(486, 834, 40, 40));
    EXPECT_THAT(Pixels("Menu/B"), IsAt(486, 784, 40, 40));
    EXPECT_THAT(Pixels("Menu/C"), IsAt(436, 834, 40, 40));
    EXPECT_THAT(Pixels("Menu/D"), IsAt(441, 784, 30, 40));  // Across its column, in the middle.
    EXPECT_THAT(Pixels("Menu/E"), IsAt(386, 834, 40, 40));
  };
  expectPlaces("in English");
  Service<Localization>().Select(Locale::fa);
  RunFrames(1);
  expectPlaces("in Persian");

  // A child keeps its column while others come and go: a hidden one closes up its own column only, and a column with
  // nothing shown takes no room.
  Find("/Canvas/Menu/B").SetActive(false);
  RunFrames(1);
  EXPECT_THAT(Pixels("Menu"), IsAt(386, 784, 140, 90));
  EXPECT_THAT(Pixels("Menu/A"), IsAt(486, 834, 40, 40));
  EXPECT_THAT(Pixels("Menu/C"), IsAt(436, 834, 40, 40));
  EXPECT_THAT(Pixels("Menu/E"), IsAt(386, 834, 40, 40));
  Find("/Canvas/Menu/B").SetActive(true);
  RunFrames(1);
  expectPlaces("with the hidden one back");

  for (const char* name : {"C", "D"}) Find(std::string("/Canvas/Menu/") + name).SetActive(false);
  RunFrames(1);
  EXPECT_THAT(Pixels("Menu"), IsAt(436, 784, 90, 90));
  EXPECT_THAT(Pixels("Menu/E"), IsAt(436, 834, 40, 40));
  for (const char* name : {"B", "E"}) Find(std::string("/Canvas/Menu/") + name).SetActive(false);
  RunFrames(1);
  EXPECT_THAT(Pixels("Menu"), IsAt(486, 834, 40, 40));
}

TEST_F(Layouts, ALabelFollowsTheLocaleUntilCodeWritesOverIt) {
  Show("{name: Label, Label: {text: $common.yes}}");
  Label& label = Find<Label>("/Canvas/Label");
  EXPECT_EQ(label.Text(), "Yes");
  Service<Localization>().Select(Locale::fa);
  EXPECT_EQ(label.Text(), "بله");
  label.SetText("12");
  Service<Localization>().Select(Locale::en);
  EXPECT_EQ(label.Text(), "12");

  EXPECT_THAT([&] { Show("{Label: {text: $common.yess}}"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("did you mean 'common.yes'")));
}

}  // namespace
}  // namespace engine

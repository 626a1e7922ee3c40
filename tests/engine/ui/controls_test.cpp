/*
 * Works the controls of the interface kit with a simulated pointer and keyboard, and checks what
 * they report and where they come to rest. Each test shows widgets from YAML on the fixture's
 * canvas, moves the pointer in pixels over several frames, and reads the words and numbers that
 * the Listener was sent. Reading them empties the list, so a later check does not see earlier
 * calls again.
 */
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_collider.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/interface_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Controls = Interface;

// The closing brace is left out on purpose, so that a test can add more components to the button
// before it closes the object.
constexpr const char* kButton = "{use: ui/button, with: {label: Go, click: Listener.Hear(go)}, at: [0, -400]";

TEST_F(Controls, ACoveredButtonTakesNoTap) {
  // The dialog comes after the button and so lies over it. Above is a canvas of a higher order
  // whose clear image still stops the tap: blocking does not depend on what can be seen.
  Show(std::string(kButton) + R"(}, {use: ui/dialog, with: {title: T, content: [], close: Listener.Hear(close)}})",
       "- {name: Above, active: false, Canvas: {order: 1}, Image: {color: clear, blocks: true}}");
  Tap("Button");
  Tap("Dialog/Panel/Close");
  EXPECT_THAT(Heard(), ElementsAre("close"));

  Find("/Canvas/Dialog").SetActive(false);
  Tap("Button");
  EXPECT_THAT(Heard(), ElementsAre("go"));

  Find("/Above").SetActive(true);
  Tap("Button");
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Controls, ATapNeedsAUsableButtonFromPressToRelease) {
  Show(std::string(kButton) + ", CanvasGroup: {}}");
  const Vec2 middle = Pixels("Button").Center();
  Button& button = Find<Button>("/Canvas/Button");
  CanvasGroup& group = Find<CanvasGroup>("/Canvas/Button");
  Drag(middle, middle + Vec2(0, 200));
  Drag(middle + Vec2(0, 200), middle);

  // Each flag is first turned off between press and release, then stays off for a whole tap, and
  // neither may click. It is turned on again so that the next round tests one flag alone.
  for (bool* flag : {&button.interactable, &group.interactable, &group.blocksTaps}) {
    Hold(middle, middle);
    *flag = false;
    Service<Input>().ReleasePointer(middle);
    Tap("Button");
    *flag = true;
  }
  // A pause drops the press for good, even when it is over before the finger lifts.
  Hold(middle, middle);
  world.SetPaused(true);
  world.SetPaused(false);
  Service<Input>().ReleasePointer(middle);
  RunFrames(1);
  EXPECT_THAT(Heard(), IsEmpty());

  // The button destroys itself from its own click, so the second press finds nothing. The slide of
  // 40 pixels stays on the button and still counts as a tap.
  button.OnClick.Add(&button, [&] { button.Self().Destroy(); });
  Drag(middle, middle + Vec2(40, 0));
  Drag(middle, middle);
  EXPECT_THAT(Heard(), ElementsAre("go"));
}

TEST_F(Controls, AListScrollsInsteadOfTappingGlidesClipsAndSettlesInRange) {
  Show("{use: ui/list, with: {height: 200}}");
  ScrollView& list = Find<ScrollView>("/Canvas/List");
  for (int i = 0; i < 20; ++i) {
    Button& row = Template::Named("ui/card").Create(list.content->Self()).Add<Button>();
    row.Self().name = std::to_string(i);
    row.OnClick.Add(&row, [this, i] { Find<Listener>("/Canvas").Count(i); });
  }
  Time().SetScale(0);
  RunFrames(1);
  Tap("List/Content/0");
  Tap("List/Content/2");
  EXPECT_THAT(Heard(), ElementsAre("0"));

  // The finger moves 10 pixels a frame: 100 while it is down and about 10 more in the frame after
  // the release, hence 110. What follows is the glide.
  Drag({270, 400}, {270, 500});
  const float atRelease = list.Offset();
  RunFrames(200);
  EXPECT_NEAR(atRelease, 110, 11);
  EXPECT_GT(list.Offset(), atRelease + 100);
  EXPECT_THAT(Heard(), IsEmpty());

  list.Reveal(Find<Rect>("/Canvas/List/Content/19"));
  Tap("List/Content/19");
  EXPECT_THAT(Heard(), ElementsAre("19"));
  Drag({270, 400}, {270, 560});
  EXPECT_GT(list.Offset(), list.Range());
  RunFrames(200);
  EXPECT_NEAR(list.Offset(), list.Range(), 0.01);

  // Destruction waits for the end of the frame, so the child indices hold still during the loop.
  // What is left fits the view, and the offset must fall back to 0.
  for (int i = 1; i < 20; ++i) list.content->Self().Child(i).Destroy();
  RunFrames(1);
  EXPECT_EQ(list.Position(), 1);
  EXPECT_NEAR(list.Offset(), 0, 0.01);
}

TEST_F(Controls, AStripStartsAtTheRightInPersian) {
  Service<Localization>().Select(Locale::fa);
  // Two items of 400 make 800 on a screen of 540. From the right, A begins at 540 - 400 = 140 and
  // B lies off the left edge by 260. The drag of 300 goes past that range, and the strip settles
  // with B at 0.
  Show("{use: ui/strip, with: {items: [{name: A, Rect: {size: [400, 100]}}, {name: B, Rect: {size: [400, 100]}}]}}");
  EXPECT_THAT(Pixels("Strip/Content/A"), IsAt(140, 430, 400, 100));
  Drag({100, 480}, {400, 480});
  RunFrames(200);
  EXPECT_THAT(Pixels("Strip/Content/B"), IsAt(0, 430, 400, 100));
  EXPECT_NEAR(Find<ScrollView>("/Canvas/Strip").Position(), 1, 1e-4);
}

TEST_F(Controls, ACarouselComesToRestWithTheItemNearestWhereTheFingerLeftItInItsMiddle) {
  std::string items;
  for (const char* name : {"A", "B", "C", "D", "E"}) items += fmt::format("{{name: {}, Rect: {{size: 100}}}},", name);
  Show("{use: ui/carousel, at: [0, -300], with: {items: [" + items + "]}}");
  ScrollView& row = Find<ScrollView>("/Canvas/Carousel");
  const float middle = Pixels("Carousel").Center().x;
  const auto inTheMiddle = [&] {
    std::string found;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
      if (std::abs(Pixels(std::string("Carousel/Content/") + name).Center().x - middle) < 0.01f) found += name;
    }
    return found;
  };
  EXPECT_EQ(inTheMiddle(), "A") << "the first item can stand in the middle";
  const Vec2 start = Pixels("Carousel").Center();
  const float pitch = Pixels("Carousel/Content/B").Center().x - Pixels("Carousel/Content/A").Center().x;

  Hold(start, start - Vec2(pitch * 0.6f, 0));  // Past the half way to B, and then still before letting go.
  // Standing still for 20 frames takes away the finger's speed, so the nearest item alone decides.
  // The flick further down covers the same 0.4 of a pitch but lets go while moving.
  RunFrames(20);
  Service<Input>().ReleasePointer(start - Vec2(pitch * 0.6f, 0));
  RunFrames(60);
  EXPECT_FALSE(row.IsMoving());
  EXPECT_EQ(inTheMiddle(), "B");

  Hold(start, start - Vec2(pitch * 0.4f, 0));  // Not half way to C: back to B.
  RunFrames(20);
  Service<Input>().ReleasePointer(start - Vec2(pitch * 0.4f, 0));
  RunFrames(60);
  EXPECT_EQ(inTheMiddle(), "B");

  Drag(start, start - Vec2(pitch * 0.4f, 0));  // A flick of as far goes on, to C at least.
  RunFrames(60);
  const std::string flicked = inTheMiddle();
  ASSERT_EQ(flicked.size(), 1u);
  EXPECT_GE(flicked[0], 'C');

  Drag(start - Vec2(pitch * 2, 0), start + Vec2(pitch * 2, 0));  // Far past the start.
  RunFrames(90);
  EXPECT_EQ(inTheMiddle(), "A");
  Drag(start + Vec2(pitch * 2, 0), start - Vec2(pitch * 2, 0));
  RunFrames(90);
  EXPECT_EQ(inTheMiddle(), "E") << "and the last";
  EXPECT_NEAR(row.Position(), 1, 1e-4);

  row.SetOffset(pitch * 1.5f);  // Code puts it where it likes.
  RunFrames(30);
  EXPECT_NEAR(row.Offset(), pitch * 1.5f, 1e-3);
}

TEST_F(Controls, TogglesTabsAndSlidersReportWhatThePlayerChanges) {
  Show(R"({use: ui/toggle, at: [0, 200], with: {changed: Listener.Count}},
          {use: ui/tabs, children: [{use: ui/tab, name: A, with: {label: A, on: true, changed: Listener.Hear(a)}},
                                    {use: ui/tab, name: B, with: {label: B, changed: Listener.Count}}]},
          {use: ui/slider, at: [0, -200], with: {min: 10, max: 14, whole: true, changed: Listener.Count}})");
  // A silent change sends nothing, so the 0 from the tap is the only report.
  Find<Toggle>("/Canvas/Toggle").SetOnSilently(true);
  Tap("Toggle");
  EXPECT_THAT(Heard(), ElementsAre("0"));
  EXPECT_TRUE(Find("/Canvas/Toggle/Off").IsActive());

  // The tab that goes off reports before the one that comes on, and a tap on the chosen tab
  // changes nothing.
  Tap("Tabs/B");
  Tap("Tabs/B");
  EXPECT_THAT(Heard(), ElementsAre("a", "1"));
  EXPECT_FALSE(Find<Toggle>("/Canvas/Tabs/A").IsOn());

  // The middle of 10 to 14 is 12. The drag ends beyond the screen, so the value stops at 14, and
  // each whole number is reported once although the pointer moves more often.
  Drag(Pixels("Slider").Center(), {900, 0});
  EXPECT_THAT(Heard(), ElementsAre("12", "13", "14"));
  EXPECT_NEAR(Pixels("Slider/Knob").Center().x, Pixels("Slider").max.x, 0.1);
}

TEST_F(Controls, AnInputTakesKeysOnlyWhileItHasTheFocus) {
  Show(R"({use: ui/input, with: {limit: 3, ended: Listener.Hear}},
          {use: ui/input, name: Phone, at: [0, 200], with: {content: Digits}})");
  Input& input = Service<Input>();
  input.TypeText("lost");
  Tap("Input");
  // The limit counts characters, not bytes: three of the four letters are taken, and Backspace
  // leaves two. Tapping Phone moves the focus, which ends this input and sends its text.
  input.TypeText("سلام");
  input.PressKey("Backspace");
  Tap("Phone");
  input.TypeText("۰۹-12a");
  RunFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("سل"));
  EXPECT_EQ(Find<TextInput>("/Canvas/Phone").Text(), "0912");
  EXPECT_TRUE(input.wantsText);
  Find("/Canvas").SetActive(false);
  EXPECT_FALSE(input.wantsText);
}

TEST_F(Controls, TheJoystickHasADeadZoneIsCappedAndLetsGo) {
  Show("{use: ui/joystick, Joystick: {deadZone: 0.2, radius: 0.5}}");
  Joystick& stick = Find<Joystick>("/Canvas/Joystick");
  const Vec2 start(150, 300);
  // 48 pixels give 0.5, so 96 give a full 1. Ten pixels give about 0.1, inside the dead zone of
  // 0.2, and (300, 400) is cut to length 1 in the same direction.
  const std::pair<Vec2, Vec2> cases[] = {{{10, 0}, {0, 0}}, {{0, -48}, {0, -0.5}}, {{300, 400}, {0.6, 0.8}}};
  for (const auto& [moved, input] : cases) {
    Hold(start, start + moved);
    EXPECT_NEAR(glm::distance(Vec2(stick.Horizontal(), stick.Vertical()), input), 0, 1e-4);
    EXPECT_NEAR(stick.GetPower(), glm::length(input) * (85 / 96.0) / 0.5, 1e-4);
  }
  stick.snapX = stick.snapY = true;
  Hold(start, start + Vec2(-50, 10));
  EXPECT_EQ(Vec2(stick.Horizontal(), stick.Vertical()), Vec2(-1, 0));

  // Switching off lets go of the stick, so the pointer, though never released, must not move it
  // afterwards.
  Find("/Canvas").SetActive(false);
  Find("/Canvas").SetActive(true);
  Service<Input>().MovePointer({0, 0});
  RunFrames(1);
  EXPECT_EQ(stick.GetPower(), 0);
}

// Far lies at (1, -1.414, 1) from Near, which is two units along the view of a camera turned 45
// degrees down and 45 aside. Both therefore share one pixel, and Far hears the pointer only while
// Near is disabled.
TEST_F(Controls, TheNearestColliderOfTheWorldHearsThePointerUnlessAWidgetIsInTheWay) {
  Show("{name: Shade, active: false, Image: {blocks: true}}",
       R"(
- {name: Eye, turn: [45, 45, 0], Camera: {}}
- {name: Near, at: [1, 1, -1], PointerCollider: {click: Listener.Hear(near)}}
- {name: Far, at: [2, -0.414, 0], PointerCollider: {click: Listener.Hear(far)}})");
  PointerCollider& near = Find<PointerCollider>("/Near");
  Listener& listener = Find<Listener>("/Canvas");
  const Vec2 pixel = *near.CenterPixel();
  Drag(pixel, pixel);
  near.SetEnabled(false);
  Drag(pixel, pixel);
  near.SetEnabled(true);
  EXPECT_THAT(Heard(), ElementsAre("near", "far"));

  for (const auto& [event, word] :
       {std::pair{&near.OnEnter, "enter"}, {&near.OnDown, "down"}, {&near.OnExit, "exit"}, {&near.OnUp, "up"}}) {
    event->Add(&listener, [&listener, said = word] { listener.Hear(said); });
  }
  Drag(pixel, pixel + Vec2(0, 300));
  Find("/Canvas/Shade").SetActive(true);
  Drag(pixel, pixel);
  EXPECT_THAT(Heard(), ElementsAre("enter", "down", "exit", "up"));
}

}  // namespace
}  // namespace engine

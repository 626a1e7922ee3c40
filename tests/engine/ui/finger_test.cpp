/*
 * Checks the Finger, which works controls as a player would and refuses those that a player could
 * not reach. It goes through the kit scene in Persian, first with the dialog open, then with it
 * hidden, so the order of the steps matters.
 */
#include "engine/ui/finger.h"

#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/interface_fixture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Fingers : public Interface {
 protected:
  Finger finger{[this] { RunFrames(1); }};
};

TEST_F(Fingers, WorkEveryControlOfTheKitInPersian) {
  Service<Localization>().Select(Locale::fa);
  Service<Scenes>().LoadNow("kit");
  const std::string panel = "/Canvas/Dialog/Panel/", last = panel + "List/Content/Row 7/Toggle";

  finger.Tap(Find(last));
  EXPECT_TRUE(Find<Toggle>(last).IsOn());
  finger.Type(Find(panel + "Input"), "سارا");
  // Typing again must replace the earlier text, not add to it.
  finger.Type(Find(panel + "Input"), "Sam");
  EXPECT_EQ(Find<TextInput>(panel + "Input").Text(), "Sam");
  finger.Slide(Find(panel + "Slider"), 21);
  EXPECT_EQ(Find<Slider>(panel + "Slider").Value(), 21);

  for (const ShownWidget& widget : ShownWidgets()) {
    // Reaching Row 7 has scrolled the list, so Row 0 is out of view and must not count as shown.
    EXPECT_NE(widget.rect->Self().name, "Row 0");
    Label* label = widget.rect->Self().TryGet<Label>();
    EXPECT_FALSE(label && label->Layout().isClipped) << widget.rect->Self().Path();
  }

  // The open dialog still lies over the stick. Tapping the second object that calls Switch.Hide
  // takes the dialog away, after which its toggle is hidden and the stick can be held.
  EXPECT_THAT([&] { finger.HoldStick({1, 0}); }, ThrowsMessage<InvalidOperation>(HasSubstr("is covered by")));
  ASSERT_EQ(ObjectsThatCall("Switch.Hide").size(), 2u);
  finger.Tap(*ObjectsThatCall("Switch.Hide")[1]);
  EXPECT_THAT([&] { finger.Tap(Find(last)); }, ThrowsMessage<InvalidOperation>(HasSubstr("is hidden")));

  const Joystick& stick = Find<Joystick>("/Canvas/Joystick");
  for (const Vec2 deflection : {Vec2(0.5, -0.25), Vec2(-1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    finger.HoldStick(deflection);
    RunFrames(3);
    EXPECT_NEAR(glm::distance(Vec2(stick.Horizontal(), stick.Vertical()), deflection), 0, 1e-4);
  }
}

}  // namespace
}  // namespace engine

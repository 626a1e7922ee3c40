/*
 * Feeds command lines to a Driver and checks its JSON answers: refused lines, dragging, the
 * calendar, and what blocks travel. A Driver carries its state from line to line, so the order of
 * the commands matters. The calendar tests start a second Driver on the same data folder to see
 * what the first one kept. The travel test leaves the first scene at its default, while the others
 * start in `kit`.
 */
#include "tools/drive/driver.h"

#include <gmock/gmock.h>

#include "tests/support/folders.h"

namespace drive {
namespace {

using testing::HasSubstr;

class Driving : public testing::Test {
 protected:
  pelmora::GameOptions Kit() const {
    return {.assets = {test::TestsFolder() / "assets"}, .firstScene = "kit", .device = {.dataDir = folder.Path()}};
  }

  // Made anew for each test, and outlives the drivers, which are locals of the test bodies.
  test::TemporaryFolder folder;
};

TEST_F(Driving, EachLineGetsItsAnswerAndABadOneChangesNothing) {
  Driver driver(Kit());
  // The rows run in order on one driver and lean on each other. The refused waits leave the time
  // at 0, which `expect time > 0` then reports; `wait 0.1` moves it to 0.1 in 6 frames. The
  // `expect answer` rows look at the last `get` or `ui`, since an `expect` in between does not
  // replace that answer. `quit` stands just before the last row, which needs a driver that has
  // quit.
  const std::pair<const char*, const char*> cases[] = {{"wiat 1", "did you mean 'wait'"},
                                                       {"wait", "missing"},
                                                       {"wait -1", "cannot be waited"},
                                                       {"wait nan", "a number is expected"},
                                                       {"wait 1 2", "not expected"},
                                                       {"tap Joystick", "is covered by /Canvas/Dialog/Panel"},
                                                       {"tap /Canvas/Nowhere", "nothing that is active matches"},
                                                       {"tap Switch.Hide#3", "only 2"},
                                                       {"type Slider \"a\"", "has no TextInput"},
                                                       {"type TextInput a", "JSON string"},
                                                       {"expect scene < 3", "not both numbers"},
                                                       {"expect time > 0", "but it is 0"},
                                                       {"wait 0.1", R"({"ok":true})"},
                                                       {"expect time <= 0.1", R"({"ok":true})"},
                                                       {"expect time < 0.1", R"("ok":false)"},
                                                       {"stats", R"("frames":6,)"},
                                                       {"get Pop.seconds", R"("value":0.28})"},
                                                       {"get /Canvas/Dialog/Panel/Button/Label", R"("value":"OK")"},
                                                       {"expect answer.value == \"OK\"", R"({"ok":true})"},
                                                       {"expect answer.value ~ O", R"({"ok":true})"},
                                                       {"expect answer.value.0 == 1", "the last answer has no value.0"},
                                                       {"ui", R"("text":"OK","clipped":false,"missingGlyphs":false)"},
                                                       {"ui", R"("action":"Switch.Hide")"},
                                                       {"expect answer.widgets.0.path ~ /Canvas", R"({"ok":true})"},
                                                       {"quit", R"({"ok":true})"},
                                                       {"wait 1", "has quit"}};
  for (const auto& [line, answer] : cases) EXPECT_THAT(driver.Execute(line).Text(), HasSubstr(answer)) << line;
}

TEST_F(Driving, ADragIsInThePixelsThatUiReports) {
  Driver driver(Kit());
  const Json answer = driver.Execute("ui");
  for (const Json& widget : *answer.Find("widgets")->As<Json::Array>()) {
    if (*widget.Find("path") != "/Canvas/Dialog/Panel/Close") continue;
    const Json::Array& rect = *widget.Find("rect")->As<Json::Array>();
    EXPECT_LT(*rect[1].As<int64_t>(), 200);
    // Three pixels in from the rect's first corner: a rect that starts at 40, 60 gives 43 63. The
    // drag starts and ends at this same point, so it presses and releases on the button.
    const std::string corner =
        " " + std::to_string(*rect[0].As<int64_t>() + 3) + " " + std::to_string(*rect[1].As<int64_t>() + 3);
    driver.Execute("drag" + corner + corner);
  }
  // Were no widget listed under the Close path, nothing would be dragged and the dialog would
  // still be open here.
  EXPECT_EQ(*driver.Execute("get /Canvas/Dialog").Find("value"), false);
}

TEST_F(Driving, TheCalendarGoesOnThroughAPauseAndFromRunToRun) {
  int64_t start = 0;
  {
    Driver driver(Kit());
    start = driver.World().clock.UnixMilliseconds();
    // Two seconds of play and 3600 of pause: the game's time stays at 2, while the calendar moves
    // on by 3602 seconds, the 3'602'000 milliseconds checked below.
    for (const char* line : {"wait 2", "pause", "wait 3600", "resume", "expect time == 2", "quit"}) {
      EXPECT_EQ(*driver.Execute(line).Find("ok"), true) << line;
    }
  }
  EXPECT_EQ(Driver(Kit()).World().clock.UnixMilliseconds(), start + 3'602'000);
}

TEST_F(Driving, AGameKilledInTheMiddleOfARunStartsAgainAtMostAMinuteBackOnTheCalendar) {
  int64_t killedAt = 0;
  {
    Driver driver(Kit());  // It never quits, as a killed game would not.
    EXPECT_EQ(*driver.Execute("wait 150").Find("ok"), true);
    killedAt = driver.World().clock.UnixMilliseconds();
  }
  const int64_t restarted = Driver(Kit()).World().clock.UnixMilliseconds();
  EXPECT_LE(restarted, killedAt);
  // The run lasts 150 seconds, so the calendar must have been kept at some point after the 90th,
  // with no `quit` to do it.
  EXPECT_GT(restarted, killedAt - 60'000);
}

TEST_F(Driving, TravelSaysWhatKeepsItFromTheMapButton) {
  Driver driver({.device = {.dataDir = folder.Path()}});
  ASSERT_EQ(*driver.Execute("enter en").Find("ok"), true);
  EXPECT_THAT(driver.Execute("travel 1").Text(), HasSubstr("the city has not opened the next yet"));

  // As once the next city is open: a dialog over the button is named, and so is a view that hides the heads-up display.
  driver.World().Root().Find("/Canvas/Main/Hud/Menu/Map")->SetActive(true);
  ASSERT_EQ(*driver.Execute("tap GameSettingsDialog.OpenDialog").Find("ok"), true);
  EXPECT_THAT(driver.Execute("travel 1").Text(), HasSubstr("the map button is covered by /Settings/Dialog"));
  ASSERT_EQ(*driver.Execute("tap GameSettingsDialog.CloseDialog").Find("ok"), true);
  // The map button's own active flag stays on; switching off its ancestor is what hides it, and
  // the answer names that ancestor.
  driver.World().Root().Find("/Canvas/Main")->SetActive(false);
  EXPECT_THAT(driver.Execute("travel 1").Text(), HasSubstr("the map button is hidden with /Canvas/Main"));
}

}  // namespace
}  // namespace drive

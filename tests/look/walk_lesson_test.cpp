#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/finger.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/registry/service_locator.h"
#include "game/progression/player_skins/player_skin_dialog.h"
#include "game/progression/upgrades/upgrade_power_dialog.h"
#include "tests/look/covering.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

using engine::Object;
using testing::IsEmpty;

/// The shipped game scene as a newcomer first sees it: the lesson on walking is shown, and the player has not walked.
/// The store's catalogue has come, so that the shop opens.
class WalkLesson : public test::OnlineStage {
 protected:
  WalkLesson() {
    server.AnswerWith(
        {.body = R"({"success": true, "errorCode": 0, "IABProducts": [{"sku": "a", "localizedPrice": "$0.99"}]})"});
    world.Service<engine::Scenes>().LoadNow("GamePlay 1");
    RunSeconds(2);
  }

  /// Whether something of the lesson is drawn on the screen, under whatever else.
  bool LessonIsSeen() {
    Object& lesson = Find("/Lessons/Walk Lesson");
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      if (rect->Self().IsWithin(lesson) && rect->Self().TryGet<engine::Label>()) return true;
    }
    return false;
  }

  std::string TutorialPanel() {
    return Find("/Canvas/Main/Hud/Tutorial").IsActiveInScene()
               ? Find<engine::Label>("/Canvas/Main/Hud/Tutorial/Text").Text()
               : "";
  }

  engine::Finger finger{[this] { RunFrames(1); }};
};

TEST_F(WalkLesson, LiesUnderEveryDialogOpenedBeforeTheFirstWalkAndIsThereAgainAfterIt) {
  ASSERT_TRUE(Find("/Lessons/Walk Lesson").IsActiveInScene());
  ASSERT_TRUE(LessonIsSeen());

  const auto tapping = [this](std::string path) { return [this, path] { finger.Tap(Find(path)); }; };
  struct Opening {
    std::string dialog;
    std::function<void()> open;
  };
  const Opening openings[] = {
      // The buttons of the heads-up display that a newcomer finds before walking.
      {"/Level Guide/Dialog", tapping("/Canvas/Main/Hud/Menu/Guide")},
      {"/Settings/Dialog", tapping("/Canvas/Main/Hud/Menu/Settings")},
      {"/Shop/Dialog", tapping("/Canvas/Main/Hud/Menu/Shop")},
      // What the spots of the floor open, which a player may reach before the lesson has noticed the walk.
      {"/Player Upgrades/Dialog", [this] { Find<UpgradePowerDialog>("/Player Upgrades").OpenDialog(); }},
      {"/Staff Upgrades/Dialog", [this] { Find<UpgradePowerDialog>("/Staff Upgrades").OpenDialog(); }},
      {"/Player Skins/Dialog", [this] { Find<PlayerSkinDialog>("/Player Skins").OpenDialog(); }},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.dialog);
    Object& dialog = Find(opening.dialog);
    opening.open();
    RunSeconds(0.5);
    ASSERT_TRUE(dialog.IsActiveInScene());
    EXPECT_THAT(CoversOver(dialog), IsEmpty());

    finger.Tap(*dialog.Find("Panel/Close"));
    RunSeconds(0.5);
    ASSERT_FALSE(dialog.IsActiveInScene());
    // The player has still to walk, so the lesson still says how.
    EXPECT_TRUE(Find("/Lessons/Walk Lesson").IsActiveInScene());
    EXPECT_TRUE(LessonIsSeen());
    EXPECT_EQ(TutorialPanel(), "");
  }

  // Walking ends it, and the tutorial goes on to its next step.
  finger.HoldStick({1, 0});
  RunSeconds(0.3);
  finger.HoldStick({0, 0});
  RunSeconds(0.5);
  EXPECT_FALSE(Find("/Lessons/Walk Lesson").IsActiveInScene());
  EXPECT_FALSE(LessonIsSeen());
  EXPECT_EQ(TutorialPanel(), "Pick up your savings");
}

}  // namespace
}  // namespace pelmora

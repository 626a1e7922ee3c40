#include "engine/ui/input.h"
#include "framework/shell/camera_manager.h"
#include "framework/shell/camera_map_manager.h"
#include "tests/game/shell/game_scene.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

class GameCamera : public ShellScene {
 protected:
  Callback<> Note(const char* what) {
    return {&camera, [this, what] { heard.emplace_back(what); }};
  }
  float DistanceTo(Vec3 point) { return glm::distance(camera.Self().Position(), point); }

  CameraManager& camera = *Locate<CameraManager>();
  std::vector<std::string> heard;
};

TEST_F(GameCamera, ToursToATargetAndStaysUntilCalledBack) {
  camera.OnStartTask.Add(Note("task"));
  camera.OnEndTask.Add(Note("task over"));
  Object& mark = MarkBesidePlayer({20, 0, 5});
  camera.ShowTarget(mark, 0, Note("out"), Note("there"), Note("back"), Note("home"));
  EXPECT_TRUE(heard.empty());
  RunSeconds(0.3);
  EXPECT_THAT(heard, ElementsAre("out", "task"));
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("out", "task", "there"));
  EXPECT_EQ(DistanceTo(mark.Position()), 0);

  camera.StartComBack(1);
  RunSeconds(0.9);
  EXPECT_EQ(DistanceTo(mark.Position()), 0);
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("out", "task", "there", "back", "home", "task over"));
  EXPECT_EQ(DistanceTo(PlayerPosition()), 0);

  // The tour is over: a return that no tour asked for, as the trade room's, calls none of its callbacks again.
  heard.clear();
  camera.StartComBack(0);
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("task over"));
}

TEST_F(GameCamera, ALaterTourTakesOverWhatTheFirstOwesAndArrivesEvenIfItsTargetGoes) {
  Object& mark = MarkBesidePlayer({20, 0, 0});
  camera.ShowTarget(mark, 0, Note("first out"), Note("first there"));
  camera.ShowTarget(mark, 0, {}, Note("there"));
  RunFrames(5);
  mark.Destroy();
  RunFrames(5);
  EXPECT_THAT(heard, ElementsAre("first out", "first there", "there"));
}

// A flight that stays a second at its target, as an event's warning does, and a move of the camera's own into it, as
// the trade room's view is: the flight's arrival and return still come, each once.
TEST_F(GameCamera, AMoveMidFlightKeepsTheFlightsArrivalAndReturnAndNothingComesTwice) {
  const Callback<> stayASecond{&camera, [this] {
                                 heard.emplace_back("there");
                                 camera.StartComBack(1);
                               }};
  camera.ShowTarget(MarkBesidePlayer({20, 0, 5}), 0, Note("out"), stayASecond, Note("back"), Note("home"));
  RunSeconds(0.3);
  Object& view = MarkBesidePlayer({0, 0, 3});
  camera.ShowTarget(view, 0);
  RunSeconds(0.7);
  EXPECT_THAT(heard, ElementsAre("out", "there"));
  EXPECT_EQ(DistanceTo(view.Position()), 0);
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("out", "there", "back", "home"));
  EXPECT_EQ(DistanceTo(PlayerPosition()), 0);

  // A later call back, as the room's when the player leaves it, owes nobody anything.
  camera.StartComBack(0);
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("out", "there", "back", "home"));
}

// Called back before it arrived, as the end of a trade does: the tour hears of its arrival first, and the return
// that the arrival asks for is over with this one, rather than cut short the next tour.
TEST_F(GameCamera, ACallBackBeforeTheArrivalStillArrivesAndAnswersTheArrivalsOwnCallBack) {
  camera.OnEndTask.Add(Note("task over"));
  const Callback<> stayTwoSeconds{&camera, [this] {
                                    heard.emplace_back("there");
                                    camera.StartComBack(2);
                                  }};
  camera.ShowTarget(MarkBesidePlayer({30, 0, 0}), 0, {}, stayTwoSeconds, Note("back"), Note("home"));
  RunSeconds(0.2);
  camera.StartComBack(0);
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("there", "back", "home", "task over"));

  Object& next = MarkBesidePlayer({0, 0, 4});
  camera.ShowTarget(next, 0, {}, Note("next there"));
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("there", "back", "home", "task over", "next there"));
  EXPECT_EQ(DistanceTo(next.Position()), 0);
}

TEST_F(GameCamera, TurnsForTheRoomAndBackFromHalfWay) {
  engine::Camera& eye = engine::Camera::Main();
  const float size = eye.size;
  camera.EnterRoom();
  RunSeconds(0.5);
  camera.EnterRoom();
  RunSeconds(0.55);
  EXPECT_NEAR(eye.Self().Forward().x, 0, 1e-4);
  EXPECT_EQ(eye.size, camera.GetCameraSetting(CameraSettingsType::EventRoom).size);

  camera.SetCameraSetting(CameraSettingsType::CutScene, true);
  RunSeconds(0.5);
  camera.ExitRoom();
  RunSeconds(1.1);
  EXPECT_FALSE(camera.InRoom());
  EXPECT_NEAR(eye.Self().Forward().x, eye.Self().Forward().z, 1e-4);
  EXPECT_EQ(eye.size, size);
}

TEST(MapCamera, IsDraggedWithinItsAreaButNotInACloseView) {
  test::Stage stage;
  AddComponentTypes(stage.types);
  stage.Load(R"(
    - {name: Low, at: [-2, 0, -20]}
    - {name: High, at: [2, 0, 20]}
    - name: Eye
      at: [0, 10, 0]
      turn: [90, 0, 0]
      Camera: {size: 10}
      CameraMapManager: {currentCamera: ., area1: Low, area2: High, zoomOutSize: 10, zoomInSize: 4, speed: 0.5})");
  auto& map = stage.Find<CameraMapManager>("/Eye");
  auto& input = Service<engine::Input>();
  const auto dragTo = [&](Vec2 pixel) {
    input.PressPointer({270, 480});
    stage.RunFrames(1);
    input.MovePointer(pixel);
    stage.RunFrames(3);
    input.ReleasePointer(pixel);
    stage.RunFrames(1);
    return map.Self().Position();
  };

  // 48 pixels are one unit.
  EXPECT_LT(glm::distance(dragTo({30, 240}), Vec3(2, 10, 5)), 0.01f);

  map.ZoomIn({1, 10, 1});
  stage.RunSeconds(1);
  EXPECT_EQ(stage.Find<engine::Camera>("/Eye").size, 4);
  EXPECT_LT(glm::distance(dragTo({30, 240}), Vec3(1, 10, 1)), 0.02f);

  map.ZoomOut();
  stage.RunSeconds(0.6);
  EXPECT_LT(glm::distance(dragTo({318, 480}), Vec3(0, 10, 1)), 0.02f);
}

}  // namespace
}  // namespace pelmora

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/camera_manager.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "game/simulation/player/player.h"
#include "tests/support/folders.h"
#include "tools/drive/driver.h"
#include "tools/drive/walker.h"

namespace drive {
namespace {

using namespace pelmora;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// The build steps that a newcomer buys while it is watched: the first lessons, the water machine's among them.
constexpr int kSteps = 12;

// What the view may do, in the shares of its typical step while the player walks.
constexpr float kMostWalkingStep = 2.5f;
constexpr float kMostFollowingStep = 3;

constexpr float kBackRun = 0.25f;        ///< Pixels a frame against the walk that are taken as rounding.
constexpr float kOvershoot = 1;          ///< Pixels that the way back may pass its end by, all told.
constexpr float kMoving = 1;             ///< Pixels a frame above which the view is taken as moving one way.
constexpr float kStill = 0.05f;          ///< Pixels a frame below which the view rests.
constexpr double kRestSeconds = 2;       ///< Within which the view rests once nothing moves it.
constexpr double kFollowSeconds = 1.5;   ///< After a move of the player's that it follows.
constexpr double kAfterTourSeconds = 1;  ///< Once a tour is back, while the view settles into the lesson's lean.
constexpr float kMoved = 0.5f;           ///< World units in a frame that no walk covers: a machine moved the player.
constexpr int kSteadyFrames = 15;        ///< Frames of a walk at one speed and heading that make it steady.
constexpr size_t kWalkFrames = 30;       ///< Steady frames in a row that are weighed as one walk.

/// One frame as the player sees it.
struct Frame {
  double time;
  Vec2 view;    ///< Where a fixed point of the world is seen: the view moves the other way.
  Vec2 walk;    ///< How far the player went on the screen this frame, seen through this frame's view.
  Vec3 player;  ///< Where the player is in the world.
  Vec3 rigAt;   ///< Where the camera's rig is.
  Vec2 rig;     ///< Where the camera's rig is seen, and the player.
  Vec2 playerSeen;
  bool touring;
  bool posing;  ///< The camera turns or zooms into another pose, as for a cut scene.
  bool steady;  ///< The player walks at one speed and heading.
  int lesson;
};

/// The motion of the view, frame by frame, while a newcomer plays the first lessons.
struct Film : engine::Tracked {
  explicit Film(Driver& driver) : driver(driver) {}

  void Roll() {
    driver.OnFrameEnd.Add(this, &Film::Take);
    camera = Locate<CameraManager>();
    camera->OnStartTask.Add(this, [this] { touring = true; });
    camera->OnEndTask.Add(this, [this] { touring = false; });
  }

  void Take() {
    const engine::Camera& eye = engine::Camera::Main();
    const Player& player = *Locate<Player>();
    const Vec3 at = player.Self().Position();
    Frame frame{
        .time = Time().Now(),
        .view = Vec2(eye.WorldToScreen(Vec3(0))),
        .walk = frames.empty() ? Vec2(0) : Vec2(eye.WorldToScreen(at) - eye.WorldToScreen(frames.back().player)),
        .player = at,
        .rigAt = camera->Self().Position(),
        .rig = Vec2(eye.WorldToScreen(camera->Self().Position())),
        .playerSeen = Vec2(eye.WorldToScreen(at)),
        .touring = touring,
        .posing = !frames.empty() &&
                  (std::abs(glm::dot(eye.Self().Rotation(), turn)) < 1 - 1e-7f || std::abs(eye.size - size) > 1e-5f),
        .steady = false,
        .lesson = Locate<FirstTutorialManager>()->TutorialIndex()};
    turn = eye.Self().Rotation();
    size = eye.size;
    frames.push_back(frame);
    const size_t n = frames.size();
    if (n > kSteadyFrames + 1) {
      bool steady = !touring;
      const Vec3 step = at - frames[n - 2].player;
      for (size_t i = n - kSteadyFrames; i < n && steady; ++i) {
        const Vec3 each = frames[i].player - frames[i - 1].player;
        steady = frames[i].lesson == frame.lesson && glm::length(step) > 1e-3f &&
                 std::abs(glm::length(each) - glm::length(step)) < 0.1f * glm::length(step) &&
                 glm::dot(each, step) > 0.98f * glm::length(each) * glm::length(step);
      }
      frames.back().steady = steady;
    }
  }

  /// How far the view moved into this frame, in pixels of the screen, in the way that it moved.
  Vec2 Step(size_t i) const { return frames[i - 1].view - frames[i].view; }

  Driver& driver;
  Ref<CameraManager> camera;
  bool touring = false;
  engine::Quat turn{1, 0, 0, 0};
  float size = 0;
  std::vector<Frame> frames;
};

struct Figures {
  float typical = 0, largest = 0, backRun = 0, tourReversal = 0, overshoot = 0, following = 0, restless = 0;
  /// Of the walk whose largest step is the most times its own typical one.
  float walkTypical = 0, walkLargest = 0;
  int steadyFrames = 0;
  int wayBacks = 0, moves = 0, restingFrames = 0;  ///< How much of each the run had to measure.

  std::string Text() const {
    return fmt::format(
        "worst walk: typical step {:.2f} px, largest {:.2f}; all walks: typical step {:.2f} px, largest {:.2f}, "
        "back-run {:.2f}, reversal on a way back {:.2f}, "
        "overshoot {:.2f}, largest step after a move {:.2f}, at rest {:.3f}; {} steady frames, {} ways "
        "back, {} moves, {} frames at rest",
        walkTypical, walkLargest, typical, largest, backRun, tourReversal, overshoot, following, restless, steadyFrames,
        wayBacks, moves, restingFrames);
  }
};

Figures Measure(const Film& film, Vec2 middle) {
  const std::vector<Frame>& frames = film.frames;
  Figures figures;
  std::vector<float> steps, walk;  // The view's steps in every steady walk, and in this one.
  double tourEnd = -1e9, moved = -1e9, posed = -1e9, calmSince = 0;
  std::optional<size_t> wayBack;  // The frame at which the view turns back to the player.
  bool turned = false;
  float farthest = 0;  // How far from the player the rig has gone on this tour.
  bool outbound = false;
  for (size_t i = 1; i < frames.size(); ++i) {
    const Frame& frame = frames[i];
    const Vec2 step = film.Step(i);
    const float length = glm::length(step);
    if (frames[i - 1].touring && !frame.touring) {
      tourEnd = frame.time;
      outbound = false;
    }
    if (glm::distance(frame.player, frames[i - 1].player) > kMoved) {
      moved = frame.time;
      ++figures.moves;
    }
    if (frame.posing) posed = frame.time;

    const bool walking = frame.steady && frame.time - tourEnd > kAfterTourSeconds &&
                         frame.time - moved > kFollowSeconds && frame.time - posed > kAfterTourSeconds;
    if (walking) walk.push_back(length);
    if ((!walking || i + 1 == frames.size()) && walk.size() >= kWalkFrames) {
      const float largestOfWalk = std::ranges::max(walk);
      std::ranges::nth_element(walk, walk.begin() + walk.size() / 2);
      const float typicalOfWalk = walk[walk.size() / 2];
      if (largestOfWalk * figures.walkTypical >= figures.walkLargest * typicalOfWalk) {
        figures.walkTypical = typicalOfWalk;
        figures.walkLargest = largestOfWalk;
      }
    }
    if (!walking) walk.clear();
    if (walking) {
      steps.push_back(length);
      figures.largest = std::max(figures.largest, length);
      if (glm::length(frame.walk) > 0) {
        figures.backRun = std::max(figures.backRun, -glm::dot(step, glm::normalize(frame.walk)));
      }
    }
    if (frame.time - moved <= kFollowSeconds && !frame.touring) figures.following = std::max(figures.following, length);

    // On a tour's way back, while the player stands, the view never turns within a frame.
    if ((wayBack || turned) && !frame.posing && !frames[i - 1].posing && glm::length(frame.walk) == 0 &&
        glm::length(frames[i - 1].walk) == 0) {
      const Vec2 before = film.Step(i - 1);
      if (length > kMoving && glm::length(before) > kMoving && glm::dot(step, before) < 0) {
        figures.tourReversal = std::max(figures.tourReversal, std::min(length, glm::length(before)));
      }
    }
    if (frame.touring && !frames[i - 1].touring) {
      outbound = true;
      farthest = 0;
      turned = false;
      wayBack.reset();
    }
    // The rig turns back, then the view: from there it goes one way until it rests or the player walks off, and
    // never past where it ends.
    const float rigAway = glm::distance(frame.rigAt, frame.player);
    if (outbound && frame.touring && rigAway > farthest) farthest = rigAway;
    if (outbound && frame.touring && farthest > kMoved && rigAway < farthest - kStill) {
      outbound = false;
      turned = true;
    }
    if (turned && glm::distance(frame.playerSeen, middle) < glm::distance(frames[i - 1].playerSeen, middle) - kStill) {
      turned = false;
      wayBack = i - 1;
    }
    if (wayBack && !frame.touring && (glm::length(frame.walk) > 0 || length < kStill)) {
      const size_t last = glm::length(frame.walk) > 0 ? i - 1 : i;  // The last frame at which the player stood.
      const Vec2 end = -frames[last].view, way = end + frames[*wayBack].view;
      if (glm::length(way) > kMoving) {
        ++figures.wayBacks;
        for (size_t j = *wayBack; j <= last; ++j) {
          figures.overshoot = std::max(figures.overshoot, glm::dot(-frames[j].view - end, glm::normalize(way)));
        }
      }
      wayBack.reset();
    }

    // Standing still, with the same lesson and no tour, the view comes to rest.
    if (frame.touring || frame.posing || glm::length(frame.walk) > 0 || frame.lesson != frames[i - 1].lesson ||
        frame.time - moved < kFollowSeconds) {
      calmSince = frame.time;
    }
    if (frame.time - calmSince > kRestSeconds) {
      figures.restless = std::max(figures.restless, length);
      ++figures.restingFrames;
    }
  }
  figures.steadyFrames = static_cast<int>(steps.size());
  if (!steps.empty()) {
    std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
    figures.typical = steps[steps.size() / 2];
  }
  return figures;
}

struct Case {
  const char* edition;
  int width, height;
};

class ViewMotion : public testing::TestWithParam<Case> {};

// A newcomer plays the first lessons as a sensible player does, and the view is read at every frame.
TEST_P(ViewMotion, GlidesWhileTheNewcomerWalksTheFirstLessons) {
  const Case shape = GetParam();
  test::TemporaryFolder folder;
  Driver driver({.width = shape.width, .height = shape.height, .device = {.dataDir = folder.Path()}});
  ASSERT_EQ(*driver.Execute(fmt::format("enter {}", shape.edition)).Find("ok"), Json(true));
  Film film(driver);
  film.Roll();
  // Between the chores, the newcomer walks where each lesson points, all the way, as the lesson asks.
  for (int steps = 1; steps <= kSteps; ++steps) {
    const Json played = driver.Execute(fmt::format("autoplay 600 steps {}", steps));
    ASSERT_EQ(*played.Find("ok"), Json(true)) << played.Text();
    const Object& arrow = *driver.World().Root().Find("/Managers/Tutorial/World Arrow");
    // A tour or a dialog may hold the player a while first; one that holds it longer is left to the chores.
    for (int frame = 0; frame < 600 && (Locate<Player>()->forceTask || !arrow.IsActiveInScene()); ++frame) {
      driver.RunFrame();
    }
    if (arrow.IsActiveInScene() && !Locate<Player>()->forceTask) WalkTo(driver, arrow.Position());
  }
  ASSERT_EQ(*driver.Execute(fmt::format("expect steps >= {}", kSteps)).Find("ok"), Json(true));
  driver.Wait(kRestSeconds + 1);

  const Figures figures = Measure(film, Vec2(shape.width, shape.height) / 2.0f);
  const std::string where = fmt::format("{} at {}x{}", shape.edition, shape.width, shape.height);
  fmt::print("{}: {}\n", where, figures.Text());
  ASSERT_GT(figures.steadyFrames, 60) << where << ": the player hardly walked";
  ASSERT_GT(figures.wayBacks, 0) << where << ": no tour came back";
  ASSERT_GT(figures.moves, 0) << where << ": no machine moved the player";
  ASSERT_GT(figures.restingFrames, 0) << where << ": the player never stood still long";
  EXPECT_LE(figures.largest, kMostWalkingStep * figures.typical) << where;
  EXPECT_LE(figures.walkLargest, kMostWalkingStep * figures.walkTypical) << where;
  EXPECT_LE(figures.backRun, kBackRun) << where;
  EXPECT_EQ(figures.tourReversal, 0) << where;
  EXPECT_LE(figures.overshoot, kOvershoot) << where;
  EXPECT_LE(figures.following, kMostFollowingStep * figures.typical) << where;
  EXPECT_LE(figures.restless, kStill) << where;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ViewMotion,
                         testing::Values(Case{"en", 540, 960}, Case{"fa", 540, 960}, Case{"en", 1080, 2400},
                                         Case{"fa", 1080, 2400}, Case{"en", 800, 1280}, Case{"fa", 800, 1280}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}x{}", info.param.edition, info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace drive

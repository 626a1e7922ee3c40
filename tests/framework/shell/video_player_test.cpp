/*
 * Runs the intro scene on generated films and checks when the skip button appears, how it answers
 * touches, and when the scene gives way to the game. Start puts the film among the assets, loads
 * the scene and notes the clock; RunTo then moves to a given second counted from there. The last
 * test opens the shipped film itself and checks its shape, length and sound.
 */
#include <fstream>

#include "engine/ui/canvas_group.h"
#include "engine/ui/finger.h"
#include "engine/video/film.h"
#include "engine/video/film_writer.h"
#include "engine/video/types.h"
#include "engine/video/video_player.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/video_player_manager.h"
#include "tests/framework/framework_stage.h"
#include "tests/support/folders.h"

namespace pelmora {
namespace {

/// A film of grey frames, as small as a film can be.
std::string FilmOf(double seconds) {
  // Few frames keep the film small while its length stays right: 3 s needs frames 0 to 11, 12 in
  // all.
  constexpr int kFramesPerSecond = 4;
  engine::FilmWriter writer({.width = 16, .height = 16, .framesPerSecond = kFramesPerSecond});
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame)
    writer.AddFrame(engine::Picture(16, 16, {90, 90, 90}));
  return writer.Bytes();
}

/// The shipped intro scene, with a film of the test's choosing and a game scene that is only a name.
struct IntroScene : test::Stage {
  IntroScene() {
    test::AddTypesOfTheFramework(types);
    engine::AddVideoTypes(types);
    types.Add<VideoPlayerManager>();
    assets.AddFile("scenes/gameplay_1.yaml", "children: [{name: Game}]");
  }

  void Start(double filmSeconds) {
    // The film must be among the assets before the scene is loaded.
    assets.AddFile("films/intro.ogv", FilmOf(filmSeconds));
    Service<engine::Scenes>().LoadNow("Video Player");
    startedAt = Time().Now();
  }

  /// Runs to that second of the scene.
  void RunTo(double second) { RunSeconds(startedAt + second - Time().Now()); }

  void TouchFilm() { finger.Tap(Find("/Canvas/Screen")); }

  bool SkipShows() { return Find("/Canvas/Skip").IsActiveInScene(); }
  float SkipAlpha() { return Find<engine::CanvasGroup>("/Canvas/Skip").alpha; }
  bool IsLoading() { return Find("/Canvas/Loading").IsActiveInScene(); }
  const std::string& SceneName() { return Service<engine::Scenes>().CurrentName(); }

  // The finger is given a way to run a frame, so a tap can use up scene time. RunTo aims at a
  // fixed second, so such frames do not add up.
  engine::Finger finger{[this] { RunFrames(1); }};
  double startedAt = 0;
};

// IntroScene is kept free of testing::Test so that IntroFilmEnd can build a new one for each of
// its cases.
struct IntroFilm : testing::Test, IntroScene {};

TEST_F(IntroFilm, TheFlagIsSavedBeforeTheFirstFrameSoThatACutShortRunDoesNotShowItAgain) {
  EXPECT_FALSE(SaveManager::Load<bool>(SaveManager::ShowingFirstVideo, false));
  Start(30);
  // Read straight after Start, with no RunFrames between, so the flag cannot depend on the film
  // having played.
  EXPECT_TRUE(SaveManager::Load<bool>(SaveManager::ShowingFirstVideo, false));
  RunFrames(2);
  EXPECT_TRUE(Find<engine::VideoPlayer>("/Film").IsPlaying());
  EXPECT_FALSE(SkipShows());
  EXPECT_FALSE(IsLoading());
}

TEST_F(IntroFilm, TheSkipButtonComesAfterTenSecondsAndATouchNeitherHurriesNorRestartsIt) {
  Start(30);
  for (const double second : {1.0, 5.0, 9.5}) {
    RunTo(second);
    TouchFilm();
    EXPECT_FALSE(SkipShows()) << "touched at " << second;
  }
  // A hidden button cannot be tapped: the finger throws, so the film cannot be skipped this early.
  EXPECT_THROW(finger.Tap(Find("/Canvas/Skip/Skip Button")), engine::InvalidOperation);

  // It shows once by itself: 1 s of fading in, 2 s shown, 1 s of fading out.
  RunTo(10.5);
  // About half a second into the fade that starts at 10 s, so alpha is near 0.5; the bounds leave
  // room for a frame or two.
  ASSERT_TRUE(SkipShows());
  const float halfWayIn = SkipAlpha();
  EXPECT_GT(halfWayIn, 0.3f);
  EXPECT_LT(halfWayIn, 1);
  TouchFilm();
  EXPECT_GE(SkipAlpha(), halfWayIn) << "a touch while it fades in restarts it";
  RunTo(12.5);
  EXPECT_EQ(SkipAlpha(), 1);
  // If this touch held the button for longer, it would still be fully shown at 13.5 s, when the
  // fade out should be half done.
  TouchFilm();
  RunTo(13.5);
  const float halfWayOut = SkipAlpha();
  EXPECT_LT(halfWayOut, 1) << "a touch while it shows holds it longer";
  TouchFilm();
  EXPECT_LE(SkipAlpha(), halfWayOut) << "a touch while it fades out brings it back";
  RunTo(13.9);
  EXPECT_TRUE(SkipShows());
  RunTo(14.2);
  EXPECT_FALSE(SkipShows());

  // From now on a touch calls it up again.
  TouchFilm();
  EXPECT_TRUE(SkipShows());
  // Called up by touch it fades in from the start again, so right after the tap it is still faint.
  EXPECT_LT(SkipAlpha(), 0.2f);
  // The touch came at about 14.2 s, and 4 s of fading in, showing and fading out end at about 18.2
  // s.
  RunTo(19.5);
  EXPECT_FALSE(SkipShows());
  // The film lasts 30 s, so nothing but a skip could have left the scene by now.
  EXPECT_EQ(SceneName(), "Video Player");
}

TEST_F(IntroFilm, SkippingStopsTheFilmAndLoadsTheGameBehindTheLoadingPanel) {
  Start(30);
  RunTo(11);
  finger.Tap(Find("/Canvas/Skip/Skip Button"));
  EXPECT_TRUE(IsLoading());
  EXPECT_FALSE(Find<engine::VideoPlayer>("/Film").IsPlaying());
  // The tap raises the panel at once, but the scene changes only in the frames after it.
  EXPECT_EQ(SceneName(), "Video Player");
  RunFrames(2);
  EXPECT_EQ(SceneName(), "GamePlay 1");
}

TEST(IntroFilmEnd, ComesWhenTheFilmEndsButNotBeforeTheTenSecondMark) {
  struct Case {
    double filmSeconds, leftAt;
  };
  // The scene is left at the later of the film's end and 10 s: a film of 3 s waits until 10, one
  // of 12 s leaves at 12. The loop stops at 20 s so that a scene that never leaves fails instead
  // of hanging.
  for (const Case each : {Case{3, 10}, Case{12, 12}}) {
    IntroScene scene;
    scene.Start(each.filmSeconds);
    while (!scene.IsLoading() && Time().Now() < 20) scene.RunFrames(1);
    EXPECT_NEAR(Time().Now(), each.leftAt, 0.05) << each.filmSeconds << " s";
    scene.RunFrames(2);
    EXPECT_EQ(scene.SceneName(), "GamePlay 1") << each.filmSeconds << " s";
  }
}

TEST(ShippedIntro, IsAPortraitFilmOfFifteenToTwentyFiveSecondsWithSound) {
  std::ifstream file(test::ShippedAssets() / "films/intro.ogv", std::ios::binary);
  const auto bytes =
      std::make_shared<std::string>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  const auto [film, error] = engine::Film::Open("intro", bytes);
  // Must stop the test here, since the lines below use the film.
  ASSERT_TRUE(film) << error;
  EXPECT_GE(film->Length(), 15);
  EXPECT_LE(film->Length(), 25);
  // Width to height is 9 to 16, compared by multiplying across so that no rounding can hide a
  // wrong size.
  EXPECT_EQ(film->Width() * 16, film->Height() * 9);
  EXPECT_TRUE(film->SoundTrack());
}

}  // namespace
}  // namespace pelmora

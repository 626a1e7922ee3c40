/*
 * Writes short films in memory, reads them back through Film, and plays them through VideoPlayer
 * and VideoImage. Each generated frame carries its number as the column of a white bar, so a test
 * can tell from the pixels alone which frame it got. The Film tests decode directly, while the
 * player tests load a scene, move time forward and compare the picture, the position and the
 * events told so far. Films run at 30 frames a second, so half a second means frame 15.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "engine/render/types.h"
#include "engine/ui/types.h"
#include "engine/video/film.h"
#include "engine/video/film_writer.h"
#include "engine/video/types.h"
#include "engine/video/video_player.h"
#include "tests/support/listening.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr Pixel kOrange{255, 138, 61, 255}, kInk{43, 58, 85, 255};

/// Frame n is orange above and ink below, with a white bar at column 4 + n. Its sides are not whole blocks.
std::string MakeFilm(int frames, const Samples& sound = {}) {
  FilmWriter writer({.width = 110, .height = 38, .framesPerSecond = 30, .quality = 1});
  for (int frame = 0; frame < frames; ++frame) {
    Picture picture(110, 38);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) picture.At(x, y) = y < 20 ? kOrange : kInk;
      // The bar has to stay within the 110 columns, so a film can have at most 106 frames; the
      // longest one here, of 90, ends at column 93.
      picture.At(4 + frame, y) = {255, 255, 255, 255};
    }
    writer.AddFrame(picture);
  }
  writer.AddSound(sound);
  return writer.Bytes();
}

// Row 30 lies in the ink, whose green of 58 is far below the bar's 255, so the greenest column is
// the bar even after lossy coding. A bar at column 19 gives frame 15.
int NumberOf(const Picture& frame) {
  int bar = 0;
  for (int x = 0; x < frame.width; ++x) {
    if (frame.At(x, 30).g > frame.At(bar, 30).g) bar = x;
  }
  return bar - 4;
}

int Distance(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

OpenedFilm Open(std::string bytes) { return Film::Open("test", std::make_shared<std::string>(std::move(bytes))); }

TEST(Film, FramesComeBackAsWrittenInAnyOrder) {
  const auto [film, error] = Open(MakeFilm(90));
  ASSERT_TRUE(film) << error;
  EXPECT_EQ(film->Length(), 3);
  Picture picture;
  // The order mixes single steps, jumps ahead, the last frame, jumps back and the same frame
  // twice.
  for (const int frame : {0, 1, 2, 40, 89, 70, 70, 3}) {
    film->Decode(frame, picture);
    EXPECT_EQ(NumberOf(picture), frame);
    // Column 109 is in the incomplete block at the right edge, and the bar never gets that far.
    EXPECT_LT(Distance(picture.At(109, 0), kOrange), 12);
    EXPECT_LT(Distance(picture.At(109, 37), kInk), 12);
  }
}

TEST(Film, WhatIsDamagedOrHugeFailsAsAResult) {
  const std::string whole = MakeFilm(30);
  // The first cut, at 0, leaves an empty string, which also has to fail without a film.
  for (size_t place = 0; place < whole.size(); place += 37) {
    EXPECT_FALSE(Open(whole.substr(0, place)).film) << "cut at " << place;
    std::string flipped = whole;
    flipped[place] ^= 0x10;
    EXPECT_FALSE(Open(flipped).film) << "flipped at " << place;
  }
  FilmWriter huge({.width = 4100, .height = 16});
  huge.AddFrame(Picture(4100, 16));
  EXPECT_THAT(Open(huge.Bytes()).error, HasSubstr("larger than 4096"));
}

struct Video : testing::Test, test::Stage, Tracked {
  VideoPlayer& LoadPlayer(std::string film) {
    AddVideoTypes(types);
    assets.AddFile("film.ogv", std::move(film));
    Load("- {name: Screen, VideoPlayer: {clip: film, playOnEnable: true}}");
    VideoPlayer& player = Find<VideoPlayer>("Screen");
    // The listeners can be added after Load because the player reports only once frames run.
    player.OnPrepared.Add(this, [this] { told += "prepared "; });
    player.OnFinished.Add(this, [this] { told += "finished "; });
    player.OnFailed.Add(this, [this] { told += "failed "; });
    return player;
  }

  std::string told;
};

TEST_F(Video, PlaysPausesAndEndsOnRealTimeWithItsSound) {
  world.Provide<Mixer>(world, AudioOutput::Loopback);
  VideoPlayer& player = LoadPlayer(MakeFilm(30, assets.Load<AudioClip>("sounds/one_second_at_440_hz")->Decode()));
  // With the game clock stopped, the film can advance only on real time.
  world.clock.SetScale(0);
  EXPECT_NEAR(test::Hertz(test::Listen(world, 0.5)), 440, 10);
  EXPECT_EQ(NumberOf(player.Frame()), 15);

  player.Pause();
  // Discards the tail of sound around the pause, so that the next second can be measured as
  // silence.
  test::Listen(world, 0.05);
  EXPECT_LT(test::Loudness(test::Listen(world, 1)), test::kSilence);
  EXPECT_NEAR(player.Time(), 0.5, 1e-6);

  player.Play();
  EXPECT_NEAR(test::Hertz(test::Listen(world, 0.5)), 440, 10);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(told, "prepared finished ");
  EXPECT_EQ(NumberOf(player.Frame()), 29);

  // Playing a finished film starts it from the beginning: 0.2 s at 30 frames a second is frame 6,
  // not the last one.
  player.Play();
  RunSeconds(0.2);
  EXPECT_EQ(NumberOf(player.Frame()), 6);
}

TEST_F(Video, ABadFilmFailsAndTheNextOnePreparesEvenWhileSwitchedOff) {
  VideoPlayer& player = LoadPlayer("<html>Not found</html>");
  RunFrames(2);
  EXPECT_EQ(told, "failed ");
  EXPECT_FALSE(player.IsPlaying());

  player.Self().SetActive(false);
  player.SetClip(VideoClip::FromBytes("download", MakeFilm(15)));
  player.Prepare();
  RunFrames(2);
  EXPECT_EQ(told, "failed prepared ");
  EXPECT_EQ(player.Length(), 0.5);

  player.Self().SetActive(true);
  player.loop = true;
  // The film lasts 0.5 s, so 1.2 s holds two complete passes, each telling "finished", and part of
  // a third.
  RunSeconds(1.2);
  EXPECT_EQ(told, "failed prepared finished finished ") << "nothing has asked for a picture";
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Video, TheFilmShowsUprightAndInItsOwnShape) {
  AddRenderTypes(types);
  AddUiTypes(types);
  AddVideoTypes(types);
  assets.AddFile("film.ogv", MakeFilm(30));
  Load(R"(
- use: ui/camera
- {Canvas: {}, children: [{VideoPlayer: {clip: film, playOnEnable: true}, VideoImage: {player: .}, Rect: {size: 440}}]}
)");
  RunSeconds(0.5);
  const Picture screen = Service<Renderer>().TakePicture();  // Four pixels to one of the film's, about (270, 480).
  // At four to one the film covers x 50 to 490 and y 404 to 556. Row 420 is therefore film row 4,
  // in the orange, row 540 is film row 34, in the ink, and row 570 is background.
  EXPECT_LT(Distance(screen.At(400, 420), kOrange), 12);
  EXPECT_LT(Distance(screen.At(400, 540), kInk), 12);
  EXPECT_EQ(screen.At(400, 570), screen.At(0, 0));
  EXPECT_GT(screen.At(50 + 4 * (4 + 15) + 2, 540).g, 180) << "the bar of frame 15";
}

}  // namespace
}  // namespace engine

/*
 * Plays a one-second 440 Hz clip through the mixer and judges the result by ear or by frame count.
 * With loopback output the tests measure the pitch and loudness of the rendered samples. The
 * device and silent outputs serve for how long sounds last and for the record of what was played.
 * Each test first calls LoadSource, which provides the mixer and builds a listener and one source.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/types.h"
#include "tests/support/listening.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using test::Hertz;
using test::kSilence;
using test::Listen;
using test::Loudness;

struct Audio : testing::Test, test::Stage {
  AudioSource& LoadSource(AudioOutput output, const std::string& fields = "") {
    AddAudioTypes(types);
    world.Provide<Mixer>(world, output);
    // The listener is turned 90 degrees, so it faces +x and has -z on its right.
    Load(
        "- {name: Ears, turn: 90, AudioListener: {}}\n"
        "- {name: Source, AudioSource: {clip: sounds/one_second_at_440_hz, " +
        fields + "}}");
    return Find<AudioSource>("Source");
  }

  // Stops counting at 1000 frames, so a sound that never ends gives 1000 instead of hanging the
  // test.
  int FramesUntilOver(const AudioSource& source) {
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames) RunFrames(1);
    return frames;
  }
};

TEST_F(Audio, APitchedSoundIsHeardHigherAndShorter) {
  AudioSource& source = LoadSource(AudioOutput::Loopback);
  source.Play();
  const Samples plain = Listen(world, 1);
  EXPECT_NEAR(Hertz(plain), 440, 5);
  EXPECT_NEAR(Loudness(plain, 0), Loudness(plain, 1), 0.01);

  // Pitch 2 doubles 440 Hz to 880 Hz and squeezes the one-second clip into the half second
  // listened to here.
  source.SetPitch(2);
  source.PlayOneShot(*source.clip, 0.5f);
  const Samples pitched = Listen(world, 0.5);
  EXPECT_NEAR(Hertz(pitched), 880, 10);
  EXPECT_NEAR(Loudness(pitched) / Loudness(plain), 0.5, 0.03);
  // Lets the tail of the sound run out before silence is measured.
  Listen(world, 0.05);
  EXPECT_LT(Loudness(Listen(world, 0.2)), kSilence);
}

TEST_F(Audio, APositionedSoundComesFromItsSideAndFadesWithDistance) {
  LoadSource(AudioOutput::Loopback,
             "loop: true, playOnEnable: true, positioned: true, nearDistance: 5, farDistance: 15");
  const auto heardAt = [&](Vec3 position) {
    Find("Source").SetPosition(position);
    Listen(world, 0.1);
    return Listen(world, 0.4);
  };
  const Samples onTheRight = heardAt({0, 0, -4});
  EXPECT_GT(Loudness(onTheRight, 1), 2 * Loudness(onTheRight, 0));
  // Loudness falls in a straight line from distance 5 to 15, so 10 gives half, 3 is still full and
  // 16 is silent.
  EXPECT_NEAR(Loudness(heardAt({10, 0, 0})) / Loudness(heardAt({3, 0, 0})), 0.5, 0.03);
  EXPECT_LT(Loudness(heardAt({16, 0, 0})), kSilence);
}

TEST_F(Audio, PauseHoldsASoundAndSwitchingOffEndsIt) {
  AudioSource& source = LoadSource(AudioOutput::Loopback, "playOnEnable: true");
  Listen(world, 0.5);
  world.SetPaused(true);
  Listen(world, 0.05);
  // Two seconds outlast the rest of the clip: hearing it after the pause proves that it was held
  // and did not run on unheard.
  EXPECT_LT(Loudness(Listen(world, 2)), kSilence);
  world.SetPaused(false);
  EXPECT_NEAR(Hertz(Listen(world, 0.25)), 440, 10);

  source.PlayOneShot(*source.clip);
  Listen(world, 0.05);
  source.Self().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  Listen(world, 0.05);
  EXPECT_LT(Loudness(Listen(world, 0.1)), kSilence);
}

TEST_F(Audio, MoreSoundsThanChannelsDoNotClipAndLeaveNoChannelTaken) {
  AudioSource& source = LoadSource(AudioOutput::Loopback);
  for (int i = 0; i < 100; ++i) source.PlayOneShot(*source.clip);
  // Longer than the clip, so all the one-shots are over and their channels must be free for the
  // Play below.
  const Samples heap = Listen(world, 1.2);
  EXPECT_LT(std::ranges::count(heap.values, INT16_MAX), Count(heap.values) / 100);
  source.Play();
  EXPECT_NEAR(Hertz(Listen(world, 0.5)), 440, 10);
}

TEST_F(Audio, WithoutADeviceSoundsStillLastTheirRealTime) {
  // No such driver exists, so no device can be opened. It has to be set before LoadSource creates
  // the mixer.
  setenv("ALSOFT_DRIVERS", "none-such", true);
  AudioSource& source = LoadSource(AudioOutput::Device);
  // With game time at a standstill, the sound must still end after 60 frames, which make up one
  // second.
  world.clock.SetScale(0);
  source.Play();
  EXPECT_EQ(FramesUntilOver(source), 60);
  source.SetPitch(2);
  source.PlayOneShot(*source.clip);
  EXPECT_EQ(FramesUntilOver(source), 30);
  source.SetLoop(true);
  source.Play();
  EXPECT_EQ(FramesUntilOver(source), 1000);
}

TEST_F(Audio, OnlyTheLatestSoundsAreRemembered) {
  AudioSource& source = LoadSource(AudioOutput::Silent);
  // Volumes rise from 1/300 to 1, so each one tells when its sound was played: a sorted list that
  // ends in 1 holds the latest.
  for (int i = 1; i <= 300; ++i) source.PlayOneShot(*source.clip, i / 300.0f);
  const std::vector<Sound> played = world.Service<Mixer>().TakePlayed();
  EXPECT_EQ(played.size(), Mixer::kRemembered);
  EXPECT_TRUE(std::ranges::is_sorted(played, {}, &Sound::volume));
  EXPECT_EQ(played.back().volume, 1);
  EXPECT_TRUE(world.Service<Mixer>().TakePlayed().empty());
}

TEST_F(Audio, AFileThatIsNoSoundIsBadData) {
  assets.AddFile("sounds/torn.ogg", assets.ReadFile("sounds/one_second_at_440_hz.ogg").substr(0, 1000));
  EXPECT_THAT([&] { assets.Load<AudioClip>("sounds/torn"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("'sounds/torn.ogg' cannot be played")));
}

}  // namespace
}  // namespace engine

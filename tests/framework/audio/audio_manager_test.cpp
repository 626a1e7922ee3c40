/*
 * Runs AudioManager against a loopback mixer, so that the tests can measure what would be heard
 * instead of trusting the manager's own state. The fixture registers the types, and a test then
 * loads a scene with the manager, makes calls, moves time on and checks loudness, track volumes or
 * the list of played clips. Tests about stored volumes write the save before loading, because the
 * manager takes its volumes from there when it starts.
 */
#include "framework/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/types.h"
#include "engine/render/types.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/types.h"
#include "framework/audio/sound_library.h"
#include "framework/saves/save_manager.h"
#include "framework/types.h"
#include "tests/support/listening.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using enum AudioGroupType;
using engine::AudioSource;
using engine::Mixer;
using Channel = AudioManager::AudioChannel;

struct Sounds : testing::Test, test::Stage {
  Sounds() {
    world.Provide<Mixer>(world, engine::AudioOutput::Loopback);
    engine::AddAudioTypes(types);
    engine::AddRenderTypes(types);
    engine::AddUiTypes(types);
    AddFrameworkTypes(types);
  }

  // Returns the current instance, which need not be the one just loaded: when a manager already
  // exists, the earlier one stays.
  AudioManager& LoadManager() {
    Load("- use: audio_manager");
    return *AudioManager::instance;
  }

  SoundLibrary& Library() { return AudioManager::instance->Self().Get<SoundLibrary>(); }

  /// The volume of that track; -1 when it is not playing.
  float VolumeOf(AudioGroupType track) {
    for (const Ref<AudioSource>& source : Library().musicSource) {
      // A track is recognised by its clip, so this works for any of the music sources, whichever
      // one a cross-fade has picked.
      if (source->IsPlaying() && source->clip == Library().Group(track).Choose(false)) return source->Volume();
    }
    return -1;
  }

  bool IsSilent() {
    // The first 0.05 s is thrown away so that sound from before the last change does not count.
    // Listening also moves the world on, by 0.35 s for each call.
    test::Listen(world, 0.05);
    return test::Loudness(test::Listen(world, 0.3)) < test::kSilence;
  }
};

TEST_F(Sounds, EveryTypeHasASoundThatDoesNotClipAndTheLoopsHaveNoSeam) {
  EXPECT_EQ(LoadManager().PlaySound2D(None), 0);
  // The loop relies on ParticlePropertyGet being the last value; a type added after it would not
  // be checked.
  for (int value = 1; value <= static_cast<int>(ParticlePropertyGet); ++value) {
    const auto type = static_cast<AudioGroupType>(value);
    SCOPED_TRACE(EnumName(type));
    const engine::Samples samples = Library().Group(type).Choose(false)->Decode();
    EXPECT_GT(std::ranges::max(samples.values), INT16_MAX / 10);
    EXPECT_LT(std::ranges::max(samples.values), INT16_MAX * 0.7);
    // Compares the last channel of the first sample frame with the last channel of the final one.
    // A jump of more than about 655 would be heard as a click where the sound repeats.
    EXPECT_NEAR(samples.values[samples.channels - 1], samples.values.back(), INT16_MAX / 50);
  }
}

TEST_F(Sounds, MusicCrossFadesOverTwoSecondsOfRealTime) {
  AudioManager& audio = LoadManager();
  world.clock.SetScale(0);
  audio.PlayMusic(Music);
  // Longer than the fade, so Music is at full volume before the next change.
  RunSeconds(3);
  audio.PlayMusic(WarningAlarm);
  RunSeconds(0.5);
  // After 0.5 s of the 2 s fade a quarter is done: the old track is at 0.75 and the new one at
  // 0.25. Another 1.6 s makes 2.1 s, past the end.
  EXPECT_NEAR(VolumeOf(Music), 0.75, 0.02);
  EXPECT_NEAR(VolumeOf(WarningAlarm), 0.25, 0.02);
  RunSeconds(1.6);
  EXPECT_EQ(VolumeOf(Music), -1);
  EXPECT_EQ(VolumeOf(WarningAlarm), 1);

  // Of two changes a second apart, the first fade's end stops the track that is on its way out.
  audio.PlayMusic(MissionImpossible);
  RunSeconds(1);
  audio.PlayMusic(Music);
  RunSeconds(0.9);
  // This is 1.9 s after the first of the two changes, and 0.2 s later its fade is over, although
  // the second fade still has almost a second to run.
  EXPECT_GT(VolumeOf(MissionImpossible), 0);
  RunSeconds(0.2);
  EXPECT_EQ(VolumeOf(MissionImpossible), -1);
  RunSeconds(100);
  EXPECT_EQ(VolumeOf(Music), 1);
}

TEST_F(Sounds, SwitchedOffEffectsAndStepsAreSilentButKeepTheirLength) {
  AudioManager& audio = LoadManager();
  const float length = audio.PlaySound2D(Button);
  audio.PlayerWalking(true, 1);
  RunSeconds(1);
  EXPECT_FALSE(IsSilent());

  audio.SetVolume(0, Channel::Sfx);
  // Steps that were already sounding must fall silent too, not just sounds started later.
  EXPECT_TRUE(IsSilent());
  EXPECT_FALSE(audio.IsSoundOn());
  audio.PlayerWalking(true, 1);
  audio.PlaySoundPitch(TransferItem, 1.5f);
  audio.PlaySound3D(OpenDoor, kZero);
  // The length is still returned when nothing can be heard, so callers that wait for a sound keep
  // the same timing.
  EXPECT_EQ(audio.PlaySound2D(Button), length);
  EXPECT_TRUE(IsSilent());

  audio.PlayMusic(Music);
  EXPECT_FALSE(IsSilent());
}

TEST_F(Sounds, TheSwitchesAreRestoredAtStart) {
  SaveManager::Save(SaveManager::GameMusicVolume, false);
  AudioManager& audio = LoadManager();
  EXPECT_EQ(audio.GetsfxVolumePercent(), 1);
  audio.PlayMusic(Music);
  EXPECT_TRUE(IsSilent());
  audio.SetVolume(1, Channel::Music);
  EXPECT_FALSE(IsSilent());
  // The fallback passed here is false, so true can only come from what SetVolume stored.
  EXPECT_TRUE(SaveManager::Load(SaveManager::GameMusicVolume, false));
}

TEST_F(Sounds, PositionedSourcesAreMadeAsNeededAndUsedAgain) {
  AudioManager& audio = LoadManager();
  const int before = audio.Self().ChildCount();
  for (int door = 0; door < 3; ++door) audio.PlaySound3D(OpenDoor, {door, 0, 0});
  RunSeconds(1);
  // The three doors overlap and need a source each. A second later they have ended, so the fourth
  // sound takes the first source and moves it to x = 9 instead of adding a child.
  audio.PlaySound3D(CloseDoor, {9, 0, 0});
  EXPECT_EQ(audio.Self().ChildCount(), before + 3);
  EXPECT_EQ(audio.Self().Child(before).Position().x, 9);
}

TEST_F(Sounds, ASceneChangeStopsEverySoundAndKeepsTheFirstManager) {
  AudioManager& audio = LoadManager();
  audio.PlayMusic(Music);
  audio.PlaySound2D(Purchase);
  audio.PlaySound3D(Fight, kZero);
  audio.PlayLoopSound2D(Money);
  audio.PlayerWalking(true, 1);
  RunFrames(5);
  EXPECT_EQ(&LoadManager(), &audio);
  EXPECT_TRUE(IsSilent());
  // One child under the root means that the second scene's manager is gone and the first has
  // survived the change.
  EXPECT_EQ(world.Root().ChildCount(), 1);
}

TEST_F(Sounds, TheKitsDialogsPopAndItsButtonsClick) {
  Load(R"(
- use: singletons
- name: Canvas
  Canvas: {}
  children:
    - {use: ui/dialog, name: Shown, with: {title: A, content: [{use: ui/button, with: {label: B}}]}}
    - {use: ui/dialog, name: Hidden, with: {title: A, content: []}}
)");
  // Switched off before any frame runs, so this dialog never pops and only one pop is expected
  // below.
  Find("Canvas/Hidden").SetActive(false);
  RunFrames(2);
  Find<engine::Button>("Canvas/Shown/Panel/Button").OnClick.Raise();
  std::vector<std::string> names;
  for (const engine::Sound& sound : Service<Mixer>().TakePlayed()) names.push_back(sound.clip.Name());
  EXPECT_THAT(names, testing::ElementsAre("sounds/dialog_pop", "sounds/button"));
}

TEST_F(Sounds, SlidersShowAndSetTheVolumes) {
  SaveManager::Save(SaveManager::GameMusicVolume, false);
  Load(R"yaml(
- {use: audio_manager, AudioManager: {sliders: [/Canvas/Effects, /Canvas/Music]}}
- name: Canvas
  Canvas: {}
  children:
    - {name: Effects, Slider: {}}
    - {name: Music, Slider: {changed: "/Audio Manager:AudioManager.SetVolume(1)"}}
)yaml");
  EXPECT_EQ(Find<engine::Slider>("Canvas/Effects").Value(), 1);
  EXPECT_EQ(Find<engine::Slider>("Canvas/Music").Value(), 0);
  // The 1 in the scene's SetVolume(1) selects the music channel, while the slider supplies the
  // volume; otherwise the result would be 1 and not 0.25.
  Find<engine::Slider>("Canvas/Music").SetValue(0.25f);
  EXPECT_EQ(AudioManager::instance->GetmusicVolumePercent(), 0.25f);
}

}  // namespace
}  // namespace pelmora

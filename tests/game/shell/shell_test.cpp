/*
 * Tests the services around the play itself in the shipped scene: rating requests, the guide
 * button, the offline stop, settings, the invitation and language-dependent objects. Levels are
 * gained through real experience, and the level-up dialogs must be claimed along the way because
 * they hold back whatever is queued behind them. The simulated device supplies the connection, the
 * stored values and the haptics, so a test changes the device or presses a control and then reads
 * what the game did. Several tests load the scene again to see what it picks up at its start.
 */
#include "engine/audio/mixer.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_manager.h"
#include "framework/device/rating_dialog.h"
#include "framework/device/vibration_manager.h"
#include "framework/saves/save_manager.h"
#include "framework/shell/check_internet_connection.h"
#include "framework/shell/game_settings_dialog.h"
#include "game/progression/level/level_up_dialog.h"
#include "game/progression/level/player_level_manager.h"
#include "online/server/server_manager.h"
#include "platform/device.h"
#include "tests/game/shell/game_scene.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

platform::Device& TheDevice() { return Service<platform::Device>(); }

class Shell : public ShellScene, public Tracked {
 protected:
  void ReachLevel(int level) {
    // Experience is added one point at a time, so the loop stops at the first point that reaches
    // the level. If the player is already there, only the wait and the claiming remain.
    const Ref<PlayerLevelManager> levels = Locate<PlayerLevelManager>();
    while (levels->GetPlayerLevel() < level) levels->AddXp(1);
    RunSeconds(1);
    ClaimRewards();
  }

  /// Each level-up holds the queue until its reward is claimed.
  void ClaimRewards() {
    // The second after each claim lets the dialog close and the next queued one open, so several
    // level-ups in a row are claimed before the loop ends.
    for (Object& dialog = Find("/Level Up/Dialog"); dialog.IsActive(); RunSeconds(1)) {
      dialog.Get<LevelUpDialog>().EarnRewards();
    }
  }

  bool RatingIsOpen() { return Find("/Rating/Dialog").IsActive(); }

  // Raised by the rating dialog's close event, so it counts the times the dialog was closed.
  int opened = 0;
};

TEST_F(Shell, TheRatingIsAskedForAtEachLevelFromTheSecondUntilThePlayerRates) {
  Find<RatingDialog>("/Rating").OnCloseDialog.Add(this, [this] { ++opened; });
  ReachLevel(1);
  EXPECT_FALSE(RatingIsOpen());
  ReachLevel(2);
  EXPECT_TRUE(RatingIsOpen());
  Find<RatingDialog>("/Rating").OnClickCloseDialog();
  RunSeconds(1);
  EXPECT_FALSE(RatingIsOpen());

  // Two level-ups while it is up ask once.
  ReachLevel(3);
  ReachLevel(4);
  EXPECT_TRUE(RatingIsOpen());
  Find<RatingDialog>("/Rating").OnClickCloseDialog();
  RunSeconds(1);
  EXPECT_FALSE(RatingIsOpen());
  // One closing after level 2 and one after levels 3 and 4 together.
  EXPECT_EQ(opened, 2);

  ReachLevel(5);
  // Submitting a rating ends the requests for good, so level 6 brings none.
  Find<RatingDialog>("/Rating").SetRatingAndStar(3);
  Find<RatingDialog>("/Rating").SubmitButton();
  ReachLevel(6);
  EXPECT_FALSE(RatingIsOpen());
}

TEST_F(Shell, TheGuideButtonGoesAfterTheFourthLevelOfTheFirstCity) {
  SaveManager::Save(SaveManager::PlayerRating, true);  // So that no rating request holds the level-ups back.
  // A second city, which is not the one being played. Naming it as the first city makes the
  // current one count as a later city.
  assets.AddFile("elsewhere.yaml",
                 "Id: 9\nLightDirection: [60, 100, 0]\ncity: cities/neighbourhood/city\n"
                 "itemInfo: items/coin\nMoneySprite: icons/money\nMoniesSprite: icons/money\n"
                 "MoneyParticleMaterial: {texture: icons/money}\nMoneyModelMaterial: materials/bills");
  // Builds a GameManager whose first city is the one given and returns its guide button. In the
  // format string the doubled braces stand for literal ones, and the single pair takes the city.
  // The one frame lets the new object settle its button before it is read.
  const auto guided = [this](std::string_view name, std::string_view firstCity) -> Object& {
    assets.AddFile(fmt::format("{}.yaml", name), fmt::format(R"(
      name: Guided
      GameManager: {{MainUI: /Canvas/Main, map1CityInfo: {}, ratingDialog: /Rating, moneyImage: Icon,
                     guideUiButton: Guide}}
      children: [{{name: Guide}}, {{name: Icon, Image: {{}}}}])",
                                                             firstCity));
    Object& made = Template::Named(name).Create();
    RunFrames(1);
    return *made.Find("Guide");
  };
  EXPECT_FALSE(guided("guided_elsewhere", "elsewhere").IsActive());
  // Both objects are called Guided, so the first is removed, with a frame for it to go, before the
  // second is made.
  Find("/Guided").Destroy();
  RunFrames(1);

  Object& guide = guided("guided_here", "cities/neighbourhood/info");
  // The button is still there at level 3 and goes at level 4.
  ReachLevel(3);
  EXPECT_TRUE(guide.IsActive());
  ReachLevel(4);
  EXPECT_FALSE(guide.IsActive());
}

TEST_F(Shell, OfflineTheGameStandsStillUntilRetryFindsTheConnection) {
  const Ref<CheckInternetConnection> connection = Locate<CheckInternetConnection>();
  int changes = 0;
  connection->OnChangeState.Add(this, [&] { ++changes; });
  const auto dialogIsShown = [this] { return Find("/Offline/Dialog").IsActive(); };

  // The loss is noticed without anyone asking, within a second. The return is not: it needs
  // CheckInternet().
  TheDevice().handset.isOnline = false;
  RunSeconds(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Time().Scale(), 0);
  EXPECT_TRUE(dialogIsShown());
  EXPECT_FALSE(connection->IsOnline());

  // A retry that still finds no connection changes nothing, so no event is raised. The two changes
  // counted by the end are the loss and the successful retry.
  connection->CheckInternet();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(dialogIsShown());

  // Nothing looks again by itself.
  TheDevice().handset.isOnline = true;
  RunSeconds(1);
  EXPECT_EQ(Time().Scale(), 0);
  connection->CheckInternet();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(dialogIsShown());
}

// As a journey to another city does when the connection drops between the enter button and the load: the next scene
// starts with game time stopped, whether the phone is still offline or already back.
TEST_F(Shell, AGameSceneThatStartsWithTimeStoppedWaitsBehindTheOfflineDialogForRetry) {
  for (const bool backOnlineBeforeTheLoad : {false, true}) {
    SCOPED_TRACE(backOnlineBeforeTheLoad ? "back online before the load" : "still offline");
    TheDevice().handset.isOnline = false;
    RunSeconds(1);
    // The load must happen with time already stopped, otherwise the scene would start in the
    // ordinary way and the rest would prove nothing.
    ASSERT_EQ(Time().Scale(), 0);
    TheDevice().handset.isOnline = backOnlineBeforeTheLoad;
    world.Service<engine::Scenes>().LoadNow("GamePlay 1");
    RunSeconds(2);
    // Located again after each load, so that the checks talk to the new scene's service and not to
    // one from the scene before.
    const Ref<CheckInternetConnection> connection = Locate<CheckInternetConnection>();
    EXPECT_TRUE(Find("/Offline/Dialog").IsActive());
    // Even when the phone is back online, the service reports offline until the retry, so the
    // dialog and the stopped time agree with it.
    EXPECT_FALSE(connection->IsOnline());
    EXPECT_EQ(Time().Scale(), 0);

    if (!backOnlineBeforeTheLoad) {
      connection->CheckInternet();
      RunSeconds(1);
      EXPECT_TRUE(Find("/Offline/Dialog").IsActive());
      EXPECT_EQ(Time().Scale(), 0);
      TheDevice().handset.isOnline = true;
    }
    connection->CheckInternet();
    EXPECT_FALSE(Find("/Offline/Dialog").IsActive());
    EXPECT_TRUE(connection->IsOnline());
    EXPECT_EQ(Time().Scale(), 1);
    // A scale of 1 alone does not show that the clock moves, so the time itself is compared across
    // a second.
    const double before = Time().Now();
    RunSeconds(1);
    EXPECT_GT(Time().Now(), before) << "game time runs again";
  }
}

TEST_F(Shell, TheSettingsShowTheSwitchesQuietlyAndAnswerTheirChanges) {
  // Music is stored as off so that the switches differ and one that merely shows its default is
  // caught.
  SaveManager::Save(SaveManager::GameMusicVolume, false);
  // The stored text is compared after opening, because setting a switch to its saved state could
  // count as a change and write it back.
  const std::string before = TheDevice().store.Values().Text();
  // Taking the sounds and haptics here empties what the scene has produced so far, so later reads
  // hold only what the dialog causes.
  Service<engine::Mixer>().TakePlayed();
  TheDevice().handset.haptics.Take();

  const auto toggle = [this](const char* row) -> engine::Toggle& {
    return Find<engine::Toggle>(std::string("/Settings/Dialog/Panel/") + row + "/Toggle");
  };
  Find<GameSettingsDialog>("/Settings").OpenDialog();
  RunSeconds(1);
  EXPECT_TRUE(Find("/Settings/Dialog").IsActive());
  EXPECT_TRUE(toggle("Sound").IsOn());
  EXPECT_FALSE(toggle("Music").IsOn());
  EXPECT_TRUE(toggle("Haptics").IsOn());
  EXPECT_EQ(TheDevice().store.Values().Text(), before);
  EXPECT_THAT(TheDevice().handset.haptics.Take(), IsEmpty());
  for (const engine::Sound& sound : Service<engine::Mixer>().TakePlayed()) {
    EXPECT_EQ(sound.clip.Name(), "sounds/dialog_pop");  // The dialog's own pop, which is no answer to a switch.
  }

  toggle("Music").SetOn(true);
  // The fallback is the opposite of the expected value, here and for the other switches, so a
  // setting that was never stored fails the check.
  EXPECT_TRUE(SaveManager::Load(SaveManager::GameMusicVolume, false));
  EXPECT_THAT(TheDevice().handset.haptics.Take(), ElementsAre("Selection"));

  toggle("Haptics").SetOn(false);
  EXPECT_FALSE(SaveManager::Load(SaveManager::VibrationIsOn, true));
  // One check covers both the switch and this request: turning haptics off gives no tick of its
  // own, and later vibrations are silent.
  VibrationManager::Current->Vibration(HapticType::MediumImpact);
  EXPECT_THAT(TheDevice().handset.haptics.Take(), IsEmpty());

  toggle("Sound").SetOn(false);
  EXPECT_FALSE(SaveManager::Load(SaveManager::GameSoundVolume, true));
  EXPECT_FALSE(AudioManager::instance->IsSoundOn());
}

TEST_F(Shell, TheInvitationIsOnlyForTheRegionBoundEdition) {
  EXPECT_FALSE(Find("/Settings/Dialog/Panel/Invite").IsActive());
  ServerManager::LocalIp->iran = true;
  // The scene is loaded again after the flag changes, as the invitation is settled when the scene
  // starts.
  world.Service<engine::Scenes>().LoadNow("GamePlay 1");
  RunSeconds(1);
  EXPECT_TRUE(Find("/Settings/Dialog/Panel/Invite").IsActive());
}

TEST_F(Shell, SomeObjectsFollowTheLanguage) {
  // Both appears in an entry for each language. It must stay active if one of its entries matches,
  // whichever order they come in: in English the later entry matches, in Persian the earlier one.
  assets.AddFile("bilingual.yaml", R"(
    name: Bilingual
    LocalizeObjectsActive: {objects: [{obj: [English], local: en}, {obj: [Persian, Both], local: fa},
                                      {obj: [Both], local: en}]}
    children: [{name: English}, {name: Persian}, {name: Both}])");
  Object& bilingual = Template::Named("bilingual").Create();
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const char* name : {"English", "Persian", "Both"}) {
      if (bilingual.Find(name)->IsActive()) names.push_back(name);
    }
    return names;
  };
  RunFrames(1);
  EXPECT_THAT(shown(), ElementsAre("English", "Both"));
  // The objects are read straight after the selection with no frame between, so they must follow
  // the change itself.
  Service<engine::Localization>().Select(engine::Locale::fa);
  EXPECT_THAT(shown(), ElementsAre("Persian", "Both"));
}

}  // namespace
}  // namespace pelmora

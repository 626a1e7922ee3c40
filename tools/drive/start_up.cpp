#include "tools/drive/start_up.h"

#include <fmt/core.h>

#include <array>

#include "engine/data/scenes.h"
#include "engine/ui/inspection.h"
#include "engine/ui/toggle.h"
#include "framework/shell/select_language_dialog.h"
#include "framework/shell/splash_screen_manager.h"
#include "tools/drive/arguments.h"
#include "tools/drive/driver.h"
#include "tools/drive/walker.h"

namespace drive {
namespace {

constexpr double kLongestStartUp = 300;          ///< Seconds, film and answers included.
constexpr double kFilmSecondsBeforeSkip = 10.5;  ///< The skip button is offered after ten.

constexpr const char* kLessonClose = "BitcoinTutorialDialog.OnClickCloseDialog";
constexpr int kFramesToShowALesson = 3;

/// What a player taps, in this order, to get past each thing that the start-up may show.
constexpr std::array kTaps = {
    "SelectLanguageDialog.OnClickApplyLanguage",
    "RulesAndRegulationsDialog.OnClickCheckBox",
    "RulesAndRegulationsDialog.OnClickAgreeRR",
    "VideoPlayerManager.OnClickSkipVideo",
    "IDCodeRegisterDialog.OnClickCloseDialog",
    "PhoneRegisterDialog.OnClickCloseDialog",
    "NewsPopUp.OnClickClose",
};

/// The shown widget, not covered by another, that calls this.
engine::Object* Reachable(std::string_view call) {
  for (engine::Object* object : engine::ObjectsThatCall(call)) {
    if (engine::PixelThatReaches(*object)) return object;
  }
  return nullptr;
}

bool IsShown(std::string_view call) { return Reachable(call) != nullptr; }

/// The box of the terms is ticked once; after that the dialog is agreed to.
bool TicksTheTerms(std::string_view call, bool& ticked) {
  if (call != kTaps[1]) return true;
  return !std::exchange(ticked, true);
}

class StartUp {
 public:
  StartUp(Driver& driver, engine::Locale locale) : driver(driver), locale(locale) {}

  void Run() {
    const double end = engine::Time().Now() + kLongestStartUp;
    while (!IsInFreePlay()) {
      if (engine::Time().Now() > end) throw Failure("the start-up did not end");
      // Whether to give up the account is the player's choice, which a script makes by its own tap.
      if (IsShown("SplashScreenManager.OnClickNewAccount")) {
        throw Failure(
            "the server does not accept the account: tap SplashScreenManager.OnClickNewAccount to play on with a new "
            "one, or SplashScreenManager.PlayerEnterConnection to try again");
      }
      if (IsShown("SplashScreenManager.PlayerEnterConnection")) {
        throw Failure(
            "the start-up waits for a connection: go online and tap SplashScreenManager.PlayerEnterConnection");
      }
      if (!TapNext()) driver.RunFrame();
    }
    // A tutorial's lesson that holds the player still is the game's own, for the script to read and close.
    for (int frame = 0; frame < kFramesToShowALesson && !IsShown(kLessonClose); ++frame) driver.RunFrame();
    if (!IsShown(kLessonClose)) WaitUntilFree(driver);
    // A game started straight in a scene of the tool's choosing has had no start-up to settle its language.
    if (!pelmora::SplashScreenManager::current) engine::Service<engine::Localization>().Select(locale);
    const engine::Locale shown = engine::Service<engine::Localization>().Selected();
    if (shown != locale) {
      throw Failure(fmt::format("the game is in {}: its language was settled at the first start", EnumName(shown)));
    }
  }

 private:
  bool TapNext() {
    if (ChoosesTheLanguage()) return true;
    for (const char* call : kTaps) {
      engine::Object* widget = Reachable(call);
      if (!widget || !TicksTheTerms(call, termsTicked)) continue;
      driver.finger.Tap(*widget);
      return true;
    }
    return CallsUpTheSkipButton();
  }

  bool ChoosesTheLanguage() {
    engine::Object* choose = Reachable("SelectLanguageDialog.OnClickOpenQuestion");
    if (!choose) return false;
    engine::Object* dialogObject = choose;
    while (dialogObject && !dialogObject->TryGet<pelmora::SelectLanguageDialog>())
      dialogObject = dialogObject->Parent();
    if (!dialogObject) throw Failure("the language's button lies outside its dialog");
    const auto toggle = dialogObject->Get<pelmora::SelectLanguageDialog>().ToggleOf(locale);
    if (!toggle) throw Failure(fmt::format("this game does not offer {}", EnumName(locale)));
    if (!toggle->IsOn()) driver.finger.Tap(toggle->Self());
    driver.finger.Tap(*choose);
    return true;
  }

  /// A touch of the film calls the skip button up once it may be offered.
  bool CallsUpTheSkipButton() {
    auto& scenes = engine::Service<engine::Scenes>();
    if (scenes.CurrentName() != "Video Player") return false;
    if (filmStart < 0) filmStart = engine::Time().Now();
    if (engine::Time().Now() - filmStart < kFilmSecondsBeforeSkip || skipCalled) return false;
    engine::Object* film = Reachable("VideoPlayerManager.OnClickShowSkipButton");
    if (!film) return false;
    skipCalled = true;
    driver.finger.Tap(*film);
    return true;
  }

  bool IsInFreePlay() const {
    auto& scenes = engine::Service<engine::Scenes>();
    if (scenes.CurrentName() != "GamePlay 1" || scenes.IsLoadPending()) return false;
    if (IsShown("SplashScreenManager.PlayerEnterConnection")) return false;
    for (const char* call : kTaps) {
      if (IsShown(call)) return false;
    }
    return !IsCovered();
  }

  /// The start-up's panel stays over the game until the game has loaded.
  static bool IsCovered() {
    const auto& startUp = pelmora::SplashScreenManager::current;
    return startUp && startUp->IsShowingPanel();
  }

  Driver& driver;
  engine::Locale locale;
  bool termsTicked = false;
  double filmStart = -1;
  bool skipCalled = false;
};

}  // namespace

void EnterGame(Driver& driver, engine::Locale locale) { StartUp(driver, locale).Run(); }

}  // namespace drive

#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/data/actions.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text_input.h"
#include "platform/device.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

/// The one action that ends the game, which a careless player must not take, or the run would end with it.
bool Quits(const std::string& action) { return action.starts_with("ServerUnderRepairDialog."); }

/// What a careless player may tap now: every shown widget whose action a finger can reach, but the one that quits.
std::vector<engine::Object*> Tappable() {
  std::vector<engine::Object*> found;
  for (const auto& [rect, pixels] : engine::ShownWidgets()) {
    engine::Object& object = rect->Self();
    const engine::Actions* actions = engine::ActionsOf(object);
    if (!actions || actions->IsEmpty() || Quits(actions->All()[0].label)) continue;
    if (engine::PixelThatReaches(object)) found.push_back(&object);
  }
  return found;
}

std::vector<engine::Object*> Inputs() {
  std::vector<engine::Object*> found;
  for (const auto& [rect, pixels] : engine::ShownWidgets()) {
    if (rect->Self().TryGet<engine::TextInput>() && engine::PixelThatReaches(rect->Self()))
      found.push_back(&rect->Self());
  }
  return found;
}

/// Texts that a player might type, and some that no form expects.
constexpr std::array<const char*, 8> kTexts = {"0912345678", "Ali", "{0}",          "😀 سلام",
                                               "",           "   ", "999999999999", "\u202Eabc"};

/// `monkey S`: for S seconds of game time a careless player taps whatever can be tapped, types nonsense into inputs,
/// pushes the stick about, pauses and resumes, and drops and restores the connection. It never quits the game, and
/// leaves it resumed, online and with the stick let go.
Json Monkey(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  arguments.End();
  engine::RandomGenerator& dice = engine::Random();
  platform::Device& device = engine::Service<platform::Device>();
  // Counted in the waits themselves: a dialog that stops the game's clock must not make the run endless.
  double elapsed = 0;
  const auto wait = [&](float time) {
    driver.Wait(time);
    elapsed += time;
  };
  int taps = 0, failedTaps = 0;
  while (elapsed < seconds && !driver.World().HasQuit()) {
    const int roll = dice.Range(0, 100);
    try {
      if (roll < 45) {
        const std::vector<engine::Object*> targets = Tappable();
        if (!targets.empty()) {
          driver.finger.Tap(*dice.Pick(targets));
          ++taps;
        }
        wait(dice.Range(0.1f, 1.0f));
      } else if (roll < 75) {
        driver.finger.HoldStick({dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)});
        wait(dice.Range(0.3f, 2.0f));
        driver.finger.HoldStick({0, 0});
      } else if (roll < 82) {
        const std::vector<engine::Object*> inputs = Inputs();
        if (!inputs.empty()) {
          driver.finger.Type(*dice.Pick(inputs), kTexts[static_cast<size_t>(dice.Range(0, engine::Count(kTexts)))]);
        }
        wait(0.2f);
      } else if (roll < 86) {
        driver.World().SetPaused(true);
        wait(dice.Range(1.0f, 30.0f));
        driver.World().SetPaused(false);
        driver.RunFrame();
      } else if (roll < 90) {
        // A drop, not a cut: offline the game is held by its dialog, and a player who stayed so would tap nothing else.
        device.handset.isOnline = false;
        wait(dice.Range(0.5f, 5.0f));
        device.handset.isOnline = true;
      } else {
        wait(dice.Range(0.2f, 3.0f));
      }
    } catch (const std::exception&) {
      ++failedTaps;  // What was there a moment ago has gone: a tap on a closing dialog, a stick under a dialog.
      if (driver.World().IsPaused()) driver.World().SetPaused(false);
      wait(0.1f);
    }
  }
  if (driver.World().IsPaused()) driver.World().SetPaused(false);
  device.handset.isOnline = true;
  try {
    driver.finger.HoldStick({0, 0});
  } catch (const std::exception&) {
    // The stick is under a dialog, and so not held.
  }
  driver.RunFrame();
  return Json::Object{{"taps", taps}, {"missed", failedTaps}};
}

}  // namespace

void AddMonkeyCommand(Driver& driver) { driver.Add("monkey", Monkey); }

}  // namespace drive

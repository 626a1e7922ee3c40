#include "tools/film/intro.h"

#include "engine/data/asset_store.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/sport_machines/sport_machine.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/driver.h"
#include "tools/drive/walker.h"
#include "tools/film/music_bed.h"

namespace film {
namespace {

using namespace pelmora;

/// Enough to have two counters with cashiers, bikes, treadmills, a wheel and two miners.
constexpr int kStepsBeforeFilming = 20;
constexpr double kLongestWarmUp = 6000;
constexpr float kMusicVolume = 0.55f;
constexpr size_t kMoneyShot = 4;
constexpr double kWalkBeforeMoneyShot = 0.3;  ///< Seconds: the player is seen arriving at a full pile.

// The first city, as its data lays it out: the street runs along z at x = -2.5 and the door is at z = 5 of the wall
// at x = 0; the first counter's queue runs along z = 3, the bikes stand at z = 11.8, and the miners at z = 19.2.
const std::vector<Shot> kShots = {
    // The street and the gym's door, with customers on their way in.
    {.seconds = 3.6, .from = {{-3.5f, 0, -2}, 30, 40, 6}, .to = {{-0.5f, 0, 4}, 45, 42, 5.4f}},
    // The queue at the counter.
    {.seconds = 3.4, .from = {{5, 0, 2.5f}, 58, 42, 5.2f}, .to = {{6, 0, 3.2f}, 42, 44, 4.6f}},
    // The machines at work.
    {.seconds = 3.6, .from = {{3.5f, 0, 11.5f}, 40, 40, 5.4f}, .to = {{8, 0, 15.5f}, 50, 42, 5.4f}},
    // The miners and their coins.
    {.seconds = 3.2, .from = {{10.5f, 0, 16.5f}, 32, 42, 5}, .to = {{9.5f, 0, 17.5f}, 52, 46, 4.4f}},
    // The player collects a pile: money flying.
    {.seconds = 3.6, .from = {{0, 0, 0.5f}, 45, 44, 4.8f}, .to = {{0, 0, 0}, 45, 46, 4.4f}, .followsPlayer = true},
    // The whole gym.
    {.seconds = 4.2, .from = {{8, 0, 8}, 45, 46, 7}, .to = {{10.5f, 0, 10.5f}, 45, 50, 10.5f}},
};

/// The machine's pile most worth a walk: its stacks are the tallest, and no sale tops it up while it empties.
Ref<MoneyPlaceController> PileToCollect() {
  const Vec3 player = Locate<Player>()->Self().Position();
  Ref<MoneyPlaceController> best;
  float bestWorth = 0;
  for (const Ref<BuildingPlaceController>& building : Locate<BuildingPlaceManager>()->BuildingPlaceControllers()) {
    const Ref<MoneyPlaceController> pile = building->moneyPlaceController;
    if (!pile || !pile->Self().IsActiveInScene() || pile->MoneyCount == 0) continue;
    if (!building->Self().FindAbove<SportMachine>()) continue;
    const float worth = static_cast<float>(pile->MoneyCount) / (glm::distance(player, pile->Self().Position()) + 20);
    if (worth > bestWorth) best = pile, bestWorth = worth;
  }
  return best;
}

void PlayUntil(drive::Driver& driver, const Recorder& recorder, double second) {
  if (recorder.Seconds() < second) drive::Autoplayer(driver, second - recorder.Seconds(), std::nullopt).Play();
  while (recorder.Seconds() < second) driver.RunFrame();
}

}  // namespace

std::string FilmIntro(drive::Driver& driver, const Recorder::Format& format) {
  drive::Autoplayer(driver, kLongestWarmUp, kStepsBeforeFilming).Play();

  Recorder recorder(driver, kShots, format);
  PlayUntil(driver, recorder, recorder.StartOf(kMoneyShot) - kWalkBeforeMoneyShot);
  const double moneyShotEnds = recorder.StartOf(kMoneyShot + 1);
  if (const Ref<MoneyPlaceController> pile = PileToCollect()) {
    drive::WalkTo(driver, pile->Self().Position(), [&] { return recorder.Seconds() >= moneyShotEnds; });
  }
  while (recorder.Seconds() < moneyShotEnds) driver.RunFrame();
  PlayUntil(driver, recorder, recorder.Length());

  const auto music = engine::AudioClip::Load(engine::Service<engine::AssetStore>(), "sounds/music");
  return recorder.Finish(MusicBed(music, recorder.Length(), kMusicVolume));
}

std::string FilmAdvert(drive::Driver& driver, const Recorder::Format& format, const std::vector<size_t>& shots) {
  drive::Autoplayer(driver, kLongestWarmUp, kStepsBeforeFilming).Play();
  std::vector<Shot> chosen;
  for (const size_t shot : shots) chosen.push_back(engine::At(kShots, static_cast<int>(shot)));
  Recorder recorder(driver, chosen, format);
  PlayUntil(driver, recorder, recorder.Length());
  const auto music = engine::AudioClip::Load(engine::Service<engine::AssetStore>(), "sounds/music");
  return recorder.Finish(MusicBed(music, recorder.Length(), kMusicVolume));
}

}  // namespace film

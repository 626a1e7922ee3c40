/*
 * Plays the game in rounds: Play goes down the chore table from the top, lets the first chore that
 * answers true end the round, then runs a frame and pauses. Chores call back into Visit, Tap and
 * TapIfReachable, which drive the game themselves, so a single chore can take many frames.
 * Purchases come in through an event handler that fills the list Play returns and sets the flag
 * that can end play. When telling is on, two further handlers pass progress to driver.report.
 */
#include "tools/drive/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/inspection.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/simulation/player/player.h"
#include "platform/device.h"
#include "tools/drive/autoplay/chores.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"
#include "tools/drive/walker.h"

namespace drive {
namespace {

using namespace pelmora;

constexpr double kThinkingSeconds = 0.2;

// The most urgent first.
constexpr Chore kChores[] = {RetryConnection, LeaveWorldMap,  ClaimLevelReward, LeaveNotEnough,    LeaveOnlineDialogs,
                             DeclineRating,   LeaveSkinShop,  LeaveLottery,     CloseTradeSummary, ReadLesson,
                             BuyInOpenDialog, SitOutTour,     KeepTrading,      LeaveStrayDialog,  ChaseThief,
                             GoToUpgrades,    Build,          Repair,           SolveProblem,      Collect,
                             OpenTradeRoom,   FollowTutorial, Deliver,          SellCoins,         FillEmptyShelf,
                             Serve,           TopUpShelf};

}  // namespace

Autoplayer::Autoplayer(Driver& driver, double seconds, std::optional<int> steps, bool tells)
    : driver(driver), endTime(Time().RealNow() + seconds), steps(steps) {
  Locate<BuildingPlaceManager>()->OnBuildingPlacePurchased.Add(this, [this](BuildingPlace&) { OnPurchase(); });
  if (tells) {
    driver.OnFrameEnd.Add(this, &Autoplayer::Tell);
    driver.World().Service<platform::Device>().store.OnWritten.Add(this, &Autoplayer::TellSaved);
  }
}

// What the save holds, if it was the game's progress that was saved.
void Autoplayer::TellSaved() {
  Json now = Progress();
  if (!driver.report || !now.Find("time")) return;
  now.Set("saved", true);
  now.Set("owned", Owned());
  now.Set("haul", Haul());
  driver.report(now);
}

// Told only once the frame is over, when the game has answered the purchase and saved it.
void Autoplayer::Tell() {
  Json now = Progress();
  if (!driver.report || !now.Find("time")) return;
  // Dereferences both fields unchecked, so it may be called only on progress that has them; the
  // test for "time" comes first for that reason.
  const auto bought = [](const Json& progress) {
    return std::pair(progress.Find("steps")->Text(), progress.Find("upgrades")->Text());
  };
  // Compares whole seconds of game time, not time elapsed: after a report at 4.9 the next is due
  // at 5.0, but after one at 4.1 nothing is due at 4.8.
  const bool secondHasPassed = std::floor(Time().Now()) != std::floor(toldAt);
  if (told.Find("time") && !secondHasPassed && bought(told) == bought(now)) return;
  told = std::move(now);
  toldAt = Time().Now();
  driver.report(told);
}

void Autoplayer::OnPurchase() {
  purchases.push_back(Time().Now());
  boughtTheLast = Locate<BuildingPlaceManager>()->EndBuildingPlace();
}

bool Autoplayer::IsOver() const {
  if (boughtTheLast || Time().RealNow() >= endTime) return true;
  if (!steps) return false;
  // With a step limit, a city that has nothing left to buy ends play at once, since the count
  // might never reach the limit. Without one, a city finished beforehand is played until endTime.
  return Locate<BuildingPlaceManager>()->EndBuildingPlace() ||
         GameDataLoader::current->currentMapData->buildingCompletedCount >= *steps;
}

std::vector<double> Autoplayer::Play() {
  while (!IsOver()) {
    for (const Chore chore : kChores) {
      if (chore(*this)) break;
    }
    driver.RunFrame();  // Fails on a paused game, in which waiting would never end.
    driver.Wait(kThinkingSeconds);
  }
  // Play can end with an upgrade dialog still open, as time may run out between two purchases.
  CloseOpenDialog(*this);
  return purchases;
}

void Autoplayer::Visit(const Object& place, float patience, const Condition& isDone) {
  const Condition givesUp = [&] { return IsOver() || Locate<Player>()->forceTask || isDone(); };
  try {
    WalkTo(driver, place.Position(), givesUp);
  } catch (const Failure& failure) {
    throw Failure(fmt::format("on the way to {}: {}", place.Path(), failure.what()));
  }
  // Patience counts from arrival, not from the start of the walk. With a patience of 0 the player
  // leaves as soon as it gets there.
  const double leaveAt = Time().RealNow() + patience;
  while (Time().RealNow() < leaveAt && !givesUp()) driver.RunFrame();
}

void Autoplayer::Tap(Object& widget) {
  const bool wasReachable = engine::PixelThatReaches(widget).has_value();
  driver.Wait(kThinkingSeconds);
  // A dialog that has popped up over it in the meantime is for the next round of chores; a tap on what was never
  // reachable fails as it should.
  if (wasReachable && !engine::PixelThatReaches(widget)) return;
  driver.finger.Tap(widget);
}

bool Autoplayer::TapIfReachable(Object* widget) {
  if (!widget || !widget->IsActiveInScene() || !engine::PixelThatReaches(*widget)) return false;
  // Tap may hold back if something covers the widget during its pause. The answer is still true,
  // so the round ends and the next one starts with the most urgent chore.
  Tap(*widget);
  return true;
}

}  // namespace drive

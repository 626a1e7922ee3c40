/*
 * Keeps the running counts and purchase times of one game scene by listening to its events. Watch
 * looks for the scene's CustomerManager and, when it meets a new one, Begin clears the figures and
 * subscribes to that scene's objects. From then on the handlers do the counting, and AddTo copies
 * the figures into an answer.
 */
#include "tools/drive/event_tally.h"

#include <algorithm>

#include "framework/registry/service_locator.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"

namespace drive {

using namespace pelmora;

void EventTally::Watch() {
  const Ref<CustomerManager> manager = TryLocate<CustomerManager>();
  // Begin must run once for each manager: a second run would clear the counts and add the handlers
  // again. While no manager is found, the figures stay as they are.
  if (manager && manager != watched) Begin(*manager);
}

void EventTally::Begin(CustomerManager& manager) {
  watched = manager;
  vipsCome = vipsGone = specialsCome = specialsGone = problemsSolved = repairs = 0;
  loadedAt = Time().Now();
  // -1 stands for no purchase yet, since 0 could be a real time; scripts see it as it is.
  firstPurchase = lastPurchase = -1;
  longestPurchaseGap = 0;
  Locate<BuildingPlaceManager>()->OnBuildingPlacePurchased.Add(this, [this](BuildingPlace&) { OnPurchase(); });
  manager.OnVipCustomerCreated.Add(this, [this](Customer&) { ++vipsCome; });
  manager.OnVipCustomerLeaves.Add(this, [this] { ++vipsGone; });
  manager.OnSpecialCustomerCreated.Add(this, [this](Customer&) { ++specialsCome; });
  manager.OnSpecialCustomerLeaves.Add(this, [this] { ++specialsGone; });
  Locate<DifficultCustomerManager>()->OnSolvedDifficultCustomer.Add(this, [this](Customer&) { ++problemsSolved; });
  // Breakdowns have no common event here, so each one standing below the city at this moment gets
  // its own handler.
  Locate<CityController>()->Self().ForEachBelow([&](Object& object) {
    if (auto* breakdown = object.TryGet<SportMachinesOccurrence>()) {
      breakdown->OnOccurrencePassed.Add(this, [this] { ++repairs; });
    }
  });
}

// Times are counted from the scene's load. The first wait runs from the load itself, because max
// turns the -1 of lastPurchase into 0. Purchases at 30, 50 and 130 seconds give waits of 30, 20
// and 80, so the longest is 80. The gap must be worked out before lastPurchase is overwritten. The
// wait still running since the last purchase is not included.
void EventTally::OnPurchase() {
  const double now = Time().Now() - loadedAt;
  longestPurchaseGap = std::max(longestPurchaseGap, now - std::max(lastPurchase, 0.0));
  if (firstPurchase < 0) firstPurchase = now;
  lastPurchase = now;
}

void EventTally::AddTo(platform::Json::Object& state) const {
  // With no scene watched, the keys are left out altogether instead of being reported as zeros.
  if (!watched) return;
  const platform::Json::Object counts{{"vipsCome", vipsCome},
                                      {"vipsGone", vipsGone},
                                      {"specialsCome", specialsCome},
                                      {"specialsGone", specialsGone},
                                      {"problemsSolved", problemsSolved},
                                      {"repairs", repairs},
                                      {"firstPurchase", firstPurchase},
                                      {"lastPurchase", lastPurchase},
                                      {"longestPurchaseGap", longestPurchaseGap}};
  state.insert(state.end(), counts.begin(), counts.end());
}

}  // namespace drive

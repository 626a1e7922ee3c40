#pragma once

#include <map>

#include "engine/data/scenes.h"
#include "framework/actions/game_actions_manager.h"
#include "framework/shell/arrow_on_screen_manager.h"
#include "framework/shell/camera_manager.h"
#include "game/events/in_game_event.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/simulation/zones/player_enter_controller.h"
#include "tests/game/simulation/customers/little_gym.h"

namespace pelmora {

/// Plays tests/assets/event_gym.yaml: the little gym with its events switched off, until a test starts one.
class EventGym : public LittleGym {
 protected:
  EventGym() : LittleGym("Event Gym") { CountFlights(); }

  /// Loads the scene again on the same run and save.
  void Reload() {
    Enter("Event Gym");
    CountFlights();
  }

  InGameEvent& StartEvent(const std::string& name) {
    Object& event = InCity("Events/" + name);
    event.SetActive(true);
    return event.Get<InGameEvent>();
  }

  /// Buys that many steps, and lets the tours that they bring go by.
  void BuyAndSettle(int steps) {
    BuySteps(steps);
    Wait(10);
    flights = 0;
  }

  SportMachinesOccurrence& BreakdownOf(const std::string& building) {
    return InCity(building + "/Breakdown").Get<SportMachinesOccurrence>();
  }
  bool IsBroken(const std::string& building) { return BreakdownOf(building).OccurredButNotPassed; }

  /// Walks into the zone and stands there for that long.
  void StandInZone(const std::string& building, double seconds) {
    const PlayerEnterController& zone = BreakdownOf(building).RepairZone();
    StandOn(building + "/Breakdown/Zone");
    ASSERT_TRUE(WaitUntil([&] { return zone.PlayerEnter && !Locate<Player>()->IsMoving; }));
    Wait(seconds);
  }

  void Repair(const std::string& building) {
    StandInZone(building, 3.2);
    ASSERT_FALSE(IsBroken(building));
    StandOn("Aside");
  }

  /// Waits for the camera to come back from a tour, and the player to be free.
  bool WaitForFreePlayer() {
    return WaitUntil([] { return !IsFrozen(); });
  }

  int ShownArrows() {
    int shown = 0;
    stage->world.Root().ForEachBelow([&](Object& object) {
      const Arrow* arrow = object.TryGet<Arrow>();
      shown += arrow && arrow->active;
    });
    return shown;
  }

  /// The location marks in the save, with what they hold.
  std::map<std::string, int> Marks() {
    std::map<std::string, int> marks;
    for (const auto& [key, value] : *Store().Values().As<platform::Json::Object>()) {
      if (key.ends_with("OccurrenceLocShowed")) marks[key] = static_cast<int>(*value.As<int64_t>());
    }
    return marks;
  }

  static GameActionsManager& Actions() { return *Locate<GameActionsManager>(); }

  int flights = 0;  ///< Camera tours since the last count began.

 private:
  void CountFlights() {
    flights = 0;
    Locate<CameraManager>()->OnStartTask.Add(this, [this] { ++flights; });
  }
};

}  // namespace pelmora

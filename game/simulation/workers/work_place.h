#pragma once

#include "game/simulation/items/station_location.h"
#include "game/simulation/zones/player_enter_controller.h"

namespace pelmora {

/// What a counter tells the staff at its spot.
class IWorkPlace {
 public:
  /// The counter itself has no use for a worker just now.
  virtual bool CheckWorkerCanNotWork() const = 0;

  Event<> OnEndWork;  ///< Sends the worker away.

 protected:
  ~IWorkPlace() = default;
};

/// The spot behind a counter where the player, a worker or a permanent supervisor stands so that it serves.
class WorkPlace : public Component {
 public:
  bool Working() const { return WorkerEnter || SupervisorIsPresent || playerEnterController->PlayerEnter; }

  /// The counter refuses staff, or has some.
  bool CheckWorkerCanNotWork() const { return Working() || WorkPlaceInterface().CheckWorkerCanNotWork(); }

  IWorkPlace& WorkPlaceInterface() const;

  void SetWorkerPresence(bool isPresent);

  /// Staffs the counter for good.
  void SetSupervisor();
  void Refresh();

  Ref<PlayerEnterController> playerEnterController;
  Ref<StationLocation> stationLocation;
  bool WorkerEnter = false;
  bool SupervisorIsPresent = false;

  Event<> OnChangeStatus;

 private:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;

  void ShowStaff();

  Ref<Object> iWrkPlaceInterface;  ///< Carries the counter.
  OptionalRef<Object> worker;      ///< The permanent supervisor's figure.
  Ref<Object> workPlace;           ///< Shown while the counter is staffed.
  Ref<Component> counter;

  BIND_FIELDS(playerEnterController, iWrkPlaceInterface, worker, workPlace, stationLocation, SupervisorIsPresent)
};

}  // namespace pelmora

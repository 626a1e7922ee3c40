#pragma once

#include "game/progression/building_skins/per_skin.h"
#include "game/progression/buildings/working_machine.h"
#include "game/simulation/difficult_customers/difficult_customer_controller.h"
#include "game/simulation/sport_machines/space_controller.h"
#include "game/simulation/sport_machines/sport_type.h"

namespace engine {
class ClipPlayer;
}

namespace pelmora {

class BuildingPlaceController;
class EnergyGeneratorController;
class ItemOccurrence;
class MoneyPlaceController;
class PositionController;
class StationLocation;
class StationLocationController;
class SoundEffect;
class StorageController;

/// Where customers exercise once every seat is taken: one step for each bottle that they brought, each of which pays
/// into the pile, while the generator charges.
class SportMachine : public Component, public WorkingMachine, public IDifficultCustomerController {
 public:
  /// Keeps a seat for the customer, who walks to it.
  void AddCustomer(Customer& customer);

  virtual bool AcceptSpecialCustomer() const { return !IsMultiPlayer(); }
  /// Built, with a free seat and room for its energy.
  virtual bool IsUsable() const;
  bool IsMultiPlayer() const { return spaceCount > 1; }
  bool IsEmpty() const { return spaceController.GetCount() == 0; }
  int EmptySpaceCount() const { return spaceCount - spaceController.GetCount(); }
  int SpaceCount() const { return spaceCount; }
  bool IsSporting() const { return _isSporting; }
  StationLocation& StationPosition() const;

  DifficultCustomerType GetDifficultCustomerType() const override { return DifficultCustomerType::Sleep; }
  /// Marks the first seat's customer to fall asleep when the exercise ends.
  bool CreateDifficultCustomer() override;
  void OnSolvedDifficultCustomerProblem(Customer& customer) override;

  Ref<ItemOccurrence> itemOccurrence;  ///< Its breakdown.

 protected:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;

  /// By default, plays the machine's clip in step with its first customer.
  virtual void PlayUsingAnimation();
  virtual void StopUsingAnimation();
  virtual void CustomerInPosition(Customer& customer);
  /// Sends everyone off but a sleeper.
  virtual void RemoveCustomer();

  /// The present skin's.
  engine::ClipPlayer& Animation() const;
  Ref<BuildingSkinController> Skins() const;
  /// Moves the customers and the motion over to the present skin.
  void OnNewSkin();
  void PlayTheAnimationOfTheNewSkin();

  Ref<PositionController> positionController;  ///< The seats. A customer faces along its seat's right.
  std::vector<Ref<Customer>> customers;        ///< Those who are seated, in order of arrival.

 private:
  void FirstWork();
  void OnCanGenerateEnergy() { OnEndWorkEvent.Raise(); }
  void OnChangeSkin();
  void Seat(int index);
  void TakeBottles(Customer& customer);
  void StartTogether();
  int SportId(int seat) const;
  Routine Exercise();
  Routine SyncClip();
  void FallAsleep();

  std::string customerAnimationStateName;  ///< What seated customers play when the building's skins change.
  Ref<StorageController> storageController;
  Ref<MoneyPlaceController> moneyPlaceController;
  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<EnergyGeneratorController> energyGeneratorController;
  Ref<SoundEffect> whirr;
  Ref<StationLocationController> stationLocationController;  ///< For each seat, where its customer steps on and off.
  int spaceCount = 1;
  SportType sportType = SportType::Bicycle;
  bool MultipleCustomerAnimations = false;  ///< Seat i plays the sport `sportType` + i.
  PerSkin<Ref<engine::ClipPlayer>> skinsBikeAnimation;

  SpaceLimitedController spaceController{0, 0};  ///< Counts those on their way too. No room until it wakes.
  RoutineHandle clipSync;
  bool _isSporting = false;
  bool inUse = false;  ///< From the start of an exercise until the last customer has left.
  int difficultCustomerIndex = 0;

  BIND_FIELDS(customerAnimationStateName, itemOccurrence, storageController, moneyPlaceController,
              buildingPlaceController, positionController, energyGeneratorController, stationLocationController,
              spaceCount, sportType, MultipleCustomerAnimations, skinsBikeAnimation, whirr)
};

}  // namespace pelmora

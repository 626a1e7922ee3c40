/*
 * Seats customers, runs one shared exercise for them and sends them off again. AddCustomer
 * reserves a seat and starts the walk; CustomerInPosition handles the arrival, and the one that
 * fills the last seat starts Exercise, which works through the collected bottles and ends in
 * RemoveCustomer. Two counts run side by side: spaceController includes customers still walking,
 * while `customers` holds those who have arrived. A customer marked as difficult stays behind, and
 * solving the problem runs RemoveCustomer a second time. OnEndWorkEvent tells listeners that the
 * machine may be usable again.
 */
#include "game/simulation/sport_machines/sport_machine.h"

#include <cmath>
#include <stdexcept>

#include "engine/motion/clip_player.h"
#include "framework/audio/sound_effect.h"
#include "framework/registry/service_locator.h"
#include "game/events/occurrences/item_occurrence.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_feeling_controller.h"
#include "game/simulation/customers/customer_manager.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "game/simulation/energy/energy_generator_controller.h"
#include "game/simulation/items/station_location.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/movement/customer_animation_controller.h"
#include "game/simulation/storages/storage_controller.h"

namespace pelmora {
namespace {

constexpr float kSecondsBetweenSmiles = 3;
constexpr int kSyncFrames = 60;
// SportType starts at 0, so -1 matches none of its values.
constexpr int kNoSport = -1;

}  // namespace

void SportMachine::OnBound() {
  if (spaceCount < 1) throw std::invalid_argument("a machine needs a seat; give a spaceCount of 1 or more");
  // An empty list is accepted, because a machine such as Treadmill moves without clips.
  if (!skinsBikeAnimation.empty()) CheckPerSkin("skinsBikeAnimation", skinsBikeAnimation.size(), Skins());
}

void SportMachine::OnWake() {
  spaceController.Max = spaceCount;
  for (const Ref<engine::ClipPlayer>& animation : skinsBikeAnimation) animation->Sample(0);
  if (Skins()) Skins()->OnChangeSkinData.Add(this, &SportMachine::OnChangeSkin);
  Locate<DifficultCustomerManager>()->AddToControllers(*this);
  energyGeneratorController->OnCanGenerateEnergy.Add(this, &SportMachine::OnCanGenerateEnergy);
  buildingPlaceController->WhenActive({this, &SportMachine::FirstWork});
}

void SportMachine::OnFirstRun() {
  if (Skins()) Skins()->OnChangeSkinData.Add(this, &SportMachine::OnNewSkin);
}

// Raised before any work is done, so that listeners such as SportsMachineManager learn of a
// machine whose building has just become active.
void SportMachine::FirstWork() { OnEndWorkEvent.Raise(); }

bool SportMachine::IsUsable() const {
  return spaceController.SpaceAvailable() && energyGeneratorController->CanGenerateEnergy() &&
         buildingPlaceController->Active();
}

StationLocation& SportMachine::StationPosition() const { return stationLocationController->GetStationLocation(); }

// ---- Getting on

void SportMachine::AddCustomer(Customer& customer) {
  // Read before Add, so the number of reserved seats is also the index of the next one: with one
  // seat reserved, the count is 1 and the customer heads for seat 1.
  const int seat = spaceController.GetCount();
  const Object& place =
      IsMultiPlayer() ? positionController->GetPositionTransform(seat) : positionController->ParentItem();
  customer.OnInPosition.Add(this, &SportMachine::CustomerInPosition);
  customer.Go(StationPosition().GetPosition(seat), place.Right(), true);
  spaceController.Add();
}

void SportMachine::CustomerInPosition(Customer& customer) {
  // Without this removal, a later raise of the customer's event would seat them here again.
  customer.OnInPosition.Remove(this, &SportMachine::CustomerInPosition);
  customers.emplace_back(customer);
  // Seats go by order of arrival, not by the index used in AddCustomer: a customer sent towards
  // seat 1 who arrives first sits at index 0.
  Seat(Count(customers) - 1);
  customer.Self().SetLocalScale(kOne);
  customer.Self().SetLocalEuler(kZero);
  // The bottles must be in the machine's storage before StartTogether, because Exercise reads
  // their number just once, at its start.
  TakeBottles(customer);

  // Ahead of the start, since an exercise without bottles is over at once and must take the smile with it.
  customer.customerFeelingController->Show(FeelType::Happy, kSecondsBetweenSmiles);
  if (Count(customers) < spaceCount) {
    customer.StartWaitingSport(static_cast<int>(sportType));
  } else {
    StartTogether();
  }
}

void SportMachine::Seat(int index) {
  Object& body = At(customers, index)->Self();
  body.SetParent(positionController->ParentItem(), engine::Keep::Local);
  body.SetLocalPosition(positionController->GetPosition(index));
}

void SportMachine::TakeBottles(Customer& customer) {
  // The number is fixed before the loop, since GetItem takes from the storage being counted.
  for (int left = customer.storageController->ReadyItemCount(); left > 0; --left) {
    storageController->AddItem(*customer.storageController->GetItem(), true);
  }
}

// ---- The exercise

void SportMachine::StartTogether() {
  for (int seat = 0; seat < Count(customers); ++seat) {
    Customer& customer = *customers[seat];
    customer.customerFeelingController->Show(FeelType::Happy, kSecondsBetweenSmiles);
    customer.StartWaitingSport(kNoSport);
    customer.StartSportAnimation(SportId(seat));
  }
  Start(Exercise());
}

int SportMachine::SportId(int seat) const {
  // For a sportType of 2, seats 0 and 1 give 2 and 3 with the flag on, and 2 and 2 with it off.
  return static_cast<int>(sportType) + (MultipleCustomerAnimations ? seat : 0);
}

Routine SportMachine::Exercise() {
  _isSporting = true;
  PlayUsingAnimation();
  inUse = true;
  energyGeneratorController->StartGenerate();
  whirr->Play();

  // Three bottles at the start mean three waits and three payments; with none, the loop is
  // skipped. Time and pay are asked for anew at each step, so a change in the building's values
  // counts during a running exercise.
  for (int steps = storageController->TotalItemCount(); steps > 0; --steps) {
    co_await Seconds(buildingPlaceController->GetTime());
    while (storageController->ItemIsNoReady()) co_await NextFrame();
    storageController->GetItem()->DestroyAnimation();
    moneyPlaceController->AddMoney(buildingPlaceController->GetMoney(true), true);
  }

  // Cleared while inUse stays set: if a sleeper remains, a skin change then moves the customer to
  // the right place without starting the motion again.
  _isSporting = false;
  energyGeneratorController->StopGenerate();
  whirr->Stop();
  // Has to come before the customers leave, because SyncClip reads customers.front().
  StopUsingAnimation();
  RemoveCustomer();
}

// ---- Getting off

void SportMachine::RemoveCustomer() {
  // Comes before the loop, which passes over a customer whose isDifficultCustomer is set.
  if (ActiveDifficultCustomer) FallAsleep();

  // Runs from the last seat to the first, so that an erase shifts no index that is still to be
  // visited.
  for (int seat = Count(customers) - 1; seat >= 0; --seat) {
    Customer& customer = *customers[seat];
    customer.customerFeelingController->Hide(FeelType::Happy);
    if (customer.isDifficultCustomer) continue;
    customer.Self().SetPosition(StationPosition().GetPosition(seat));
    Locate<CustomerManager>()->SendToNextTask(customer);
    spaceController.Remove();
    customer.Self().Unparent();
    customers.erase(customers.begin() + seat);
  }

  // A sleeper keeps the list from being empty, so the machine stays in use and the event waits for
  // the run that follows the solved problem.
  if (!customers.empty()) return;
  inUse = false;
  OnEndWorkEvent.Raise();
}

// ---- Sleepers

bool SportMachine::CreateDifficultCustomer() {
  if (!inUse || customers.empty()) return false;
  difficultCustomerIndex = 0;
  const Ref<Customer> first = customers.front();
  if (first->IsSpecial || first->IsVip) return false;

  // This only marks the customer: the exercise runs on, and RemoveCustomer reads the flag at its
  // end. Until the problem is solved, the flag also keeps SportsMachineManager from choosing this
  // machine.
  ActiveDifficultCustomer = true;
  CurrentDifficultCustomer = first;
  OnDifficultCustomerReady.Raise(*this);
  return true;
}

void SportMachine::FallAsleep() {
  Customer& sleeper = *At(customers, difficultCustomerIndex);
  // Subscribed before the problem is created, so that its solution cannot go unheard.
  sleeper.OnSolvedProblem.Add(this, &SportMachine::OnSolvedDifficultCustomerProblem);
  sleeper.CreateProblem(DifficultCustomerType::Sleep);
  Locate<DifficultCustomerManager>()->ShowArrow(*this);
  OnDifficultCustomerCreated.Raise(*this);
}

void SportMachine::OnSolvedDifficultCustomerProblem(Customer& customer) {
  customer.OnSolvedProblem.Remove(this, &SportMachine::OnSolvedDifficultCustomerProblem);
  // Cleared before RemoveCustomer, which would otherwise put the customer to sleep again. That
  // second run lets the customer go only if isDifficultCustomer is no longer set.
  ActiveDifficultCustomer = false;
  Locate<DifficultCustomerManager>()->SolvedDifficultCustomerProblem(*this);
  RemoveCustomer();
}

// ---- Motion and skins

engine::ClipPlayer& SportMachine::Animation() const { return *ForSkin(skinsBikeAnimation, Skins()); }

Ref<BuildingSkinController> SportMachine::Skins() const { return buildingPlaceController->buildingSkinController; }

void SportMachine::PlayUsingAnimation() {
  // Ends a sync still under way, so that a skin change early in the exercise does not leave two
  // routines setting the clip's time.
  clipSync.Stop();
  clipSync = Start(SyncClip());
}

void SportMachine::StopUsingAnimation() {
  clipSync.Stop();
  Animation().Stop();
  Animation().Sample(0);  // Where a waiting or sleeping customer has hands and feet.
}

// Copies the first customer's progress to the clip for 60 frames, then leaves the clip to play on
// by itself. At least one customer must be seated while this runs.
Routine SportMachine::SyncClip() {
  for (int frame = 0; frame < kSyncFrames; ++frame) {
    const float rounds = customers.front()->customerAnimationController->MyAnimator->NormalizedTime();
    // Keeps only the part of the round under way: 2.75 rounds less the floor of 2 gives 0.75.
    Animation().SetNormalizedTime(rounds - std::floor(rounds));
    Animation().Play();
    co_await NextFrame();
  }
}

void SportMachine::OnChangeSkin() {
  for (const Ref<Customer>& customer : customers) customer->RestartAnimation(customerAnimationStateName);
}

void SportMachine::OnNewSkin() {
  for (const Ref<engine::ClipPlayer>& animation : skinsBikeAnimation) animation->Sample(0);
  for (int seat = 0; seat < Count(customers); ++seat) {
    Seat(seat);
    if (_isSporting) customers[seat]->StartSportAnimation(static_cast<int>(sportType));
  }
  PlayTheAnimationOfTheNewSkin();
}

void SportMachine::PlayTheAnimationOfTheNewSkin() {
  if (!_isSporting) return;
  // The skin before this one is not known here, so the clips of all skins are stopped before the
  // present one starts.
  for (const Ref<engine::ClipPlayer>& animation : skinsBikeAnimation) animation->Stop();
  PlayUsingAnimation();
}

}  // namespace pelmora

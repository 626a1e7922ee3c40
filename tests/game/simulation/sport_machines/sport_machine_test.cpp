/*
 * Runs sport machines in a loaded "sports_hall" scene by simulating time, then reads money piles,
 * animator states and the manager's answers. A test upgrades a building place to get a machine,
 * creates a customer who carries bottles, and passes it to the machine directly or through the
 * manager. It then lets frames pass until the customer is within the machine. The fixture counts
 * the manager's usable events, so a test can tell both whether a machine is free and how often
 * that was announced.
 */
#include "game/simulation/sport_machines/sport_machine.h"

#include <gmock/gmock.h>

#include "app/component_types.h"
#include "engine/render/model.h"
#include "framework/registry/service_locator.h"
#include "game/events/occurrences/item_occurrence.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_creator.h"
#include "game/simulation/customers/customer_feeling_controller.h"
#include "game/simulation/items/items_manager.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/movement/customer_animation_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/sellers/seller.h"
#include "game/simulation/sport_machines/sports_machine_manager.h"
#include "game/simulation/storages/storage.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using engine::Flat;

class SportsHall : public testing::Test, public test::Stage, public Tracked {
 protected:
  SportsHall() {
    AddComponentTypes(types);
    world.Service<engine::Scenes>().LoadNow("sports_hall");
    RunSeconds(1);
    manager = world.Root().FindBelow<SportsMachineManager>();
    manager->OnSportsMachineIsUsableEvent.Add(this, [this] { ++announcements; });
  }

  Object& Part(const std::string& path) { return *manager->Self().Find(path); }

  // The count is cleared after the upgrade because building a machine can itself announce that one
  // is usable. A test that wants to see that announcement has to upgrade the place itself, as the
  // Charger test does.
  SportMachine& Build(const std::string& name) {
    Part(name).Get<BuildingPlaceController>().UpgradeBuildingPlace();
    announcements = 0;
    return Part(name).Get<SportMachine>();
  }

  int Pile(const std::string& name) { return Part(name + "/Pile").Get<MoneyPlaceController>().MoneyCount; }

  /// One who has been served, and stands that far behind the machine.
  Customer& Served(SportMachine& machine, int bottles, bool special = false, float distance = 3) {
    Customer& customer = Locate<CustomerCreator>()->CreatCustomer(machine.Self().ToWorld({0, 0, -distance}),
                                                                  Part("Counter").Get<Seller>(), false, special, 1, 1);
    customer.purchaseList.purchaseProgress = PurchaseList::kToExit;
    // The bottles are of the kind named in the customer's own purchase list. With zero the loop
    // adds nothing, and the customer comes empty-handed.
    for (int i = 0; i < bottles; ++i) {
      customer.storageController->AddItem(Locate<ItemsManager>()->GetItem(customer.purchaseList.purchaseInfo.itemInfo),
                                          false);
    }
    RunSeconds(0.3);
    return customer;
  }

  // Gives up after 600 frames. ASSERT_TRUE returns only from this helper, so after a failure the
  // calling test still goes on with a customer who never sat down.
  void RunUntilSeated(Customer& customer, SportMachine& machine) {
    for (int frame = 0; frame < 600 && !customer.Self().IsWithin(machine.Self()); ++frame) RunFrames(1);
    ASSERT_TRUE(customer.Self().IsWithin(machine.Self()));
  }

  Customer& Seated(SportMachine& machine, int bottles, bool special = false) {
    Customer& customer = Served(machine, bottles, special);
    machine.AddCustomer(customer);
    RunUntilSeated(customer, machine);
    return customer;
  }

  static engine::Animator& Figure(Customer& customer) { return *customer.customerAnimationController->MyAnimator; }

  Ref<SportsMachineManager> manager;
  int announcements = 0;
};

TEST_F(SportsHall, EachBottleIsOneStepAndOnePayment) {
  for (const std::string name : {"bike", "treadmill", "wheel", "elliptical", "rower", "stairs", "trampoline"}) {
    SCOPED_TRACE(name);
    SportMachine& machine = Build(name);
    Customer& customer = Seated(machine, 3);
    // Each bottle pays 5. After 2.5 seconds two of the three steps are paid, which makes 10, and
    // by 3.2 seconds the third brings 15, so one step takes about a second.
    RunSeconds(2.5);
    EXPECT_EQ(Pile(name), 10);
    EXPECT_EQ(Figure(customer).StateName(), name);
    // A dot product above 0.99 allows the figure to deviate from the machine's direction by about
    // 8 degrees.
    EXPECT_GT(glm::dot(Figure(customer).Self().Forward(), machine.Self().Forward()), 0.99f);
    EXPECT_FALSE(machine.IsUsable());

    RunSeconds(0.7);
    EXPECT_EQ(Pile(name), 15);
    EXPECT_TRUE(machine.IsUsable());
    EXPECT_EQ(announcements, 1);
    RunSeconds(20);
    EXPECT_FALSE(customer.Self().IsActive()) << "it has not reached the exit";
  }
}

TEST_F(SportsHall, HandsStayOnTheRowersHandleAndTheBeltRunsOnlyInUse) {
  Customer& rower = Seated(Build("rower"), 4);
  // Ten samples, 0.3 seconds apart, cover three seconds, which four bottles are enough to fill, so
  // the rower is exercising at each sample.
  for (int sample = 0; sample < 10; ++sample) {
    RunSeconds(0.3);
    const Vec3 hand = Figure(rower).Self().Find("Body/Right Arm")->ToWorld({0, -0.37f, 0});
    EXPECT_LT(glm::distance(hand, Part("rower/Look/Model/Handle").ToWorld({0.22f, 0, 0})), 0.05f);
  }

  const auto& belt = Part("treadmill/Look/Model/Belt").Get<engine::Model>();
  Seated(Build("treadmill"), 1);
  // Half a second falls inside the only step, when the belt must have moved. A second later that
  // step is over, and the offset has to be back at exactly (1, 1).
  RunSeconds(0.5);
  EXPECT_NE(belt.textureOffset, Vec2(1, 1));
  RunSeconds(1);
  EXPECT_EQ(belt.textureOffset, Vec2(1, 1));
}

TEST_F(SportsHall, OneWithoutBottlesLeavesAtOnce) {
  SportMachine& bike = Build("bike");
  Customer& customer = Served(bike, 0);
  bike.AddCustomer(customer);
  RunSeconds(2);
  EXPECT_TRUE(bike.IsEmpty());
  EXPECT_EQ(Pile("bike"), 0);
  EXPECT_FALSE(customer.customerFeelingController->Active);
}

TEST_F(SportsHall, AHalfFilledMillWaitsAndIsFilledFirst) {
  SportMachine& mill = Build("mill");
  // The other machines are built so that the manager has free ones to choose from. Only a
  // preference for the mill that already has one customer brings the second there.
  for (const char* other : {"bike", "treadmill", "wheel", "rower"}) Build(other);
  Customer& first = Seated(mill, 1);
  RunSeconds(3);
  EXPECT_EQ(Figure(first).StateName(), "millWait");
  EXPECT_EQ(Pile("mill"), 0);

  Customer& second = Served(mill, 2, true);
  manager->SendToSportsMachine(second);
  RunUntilSeated(second, mill);
  // The first customer's bottle was not paid for during the wait, so one and two bottles at 5 each
  // make 15 once both are done.
  RunSeconds(3.2);
  EXPECT_EQ(Pile("mill"), 15);
  EXPECT_TRUE(mill.IsEmpty());
}

TEST_F(SportsHall, OneWhoOvertakesOnTheWayToTheMillStillFacesTheBar) {
  SportMachine& mill = Build("mill");
  // The customer who starts 9 units away is added first, but the one at 3 units can arrive
  // earlier, so the order of arrival differs from the order of adding.
  Customer &far = Served(mill, 2, false, 9), &near = Served(mill, 2);
  mill.AddCustomer(far);
  mill.AddCustomer(near);
  RunUntilSeated(far, mill);
  RunSeconds(0.5);
  for (Customer* customer : {&far, &near}) {
    const Vec3 before = customer->Self().Position();
    RunFrames(2);
    // The direction comes from the ground actually covered in two frames, with height removed. A
    // dot product above 0.95 keeps the figure within about 18 degrees of it.
    const Vec3 way = engine::Normalized(Flat(customer->Self().Position() - before));
    EXPECT_GT(glm::dot(way, Figure(*customer).Self().Forward()), 0.95f);
  }
}

TEST_F(SportsHall, ASpecialCustomerShrinksInTheWheelAndNeverSleeps) {
  SportMachine& wheel = Build("wheel");
  Customer& special = Seated(wheel, 1, true);
  EXPECT_NEAR(special.Self().Scale().y, 0.8f, 1e-3);
  // The machine is occupied here, so the refusal comes from the customer being special and not
  // from an empty seat.
  EXPECT_FALSE(wheel.CreateDifficultCustomer());
  RunSeconds(1.2);
  EXPECT_NEAR(special.Self().Scale().y, 1, 1e-3);
}

TEST_F(SportsHall, ASleeperKeepsTheMachineUntilWoken) {
  SportMachine& bike = Build("bike");
  // An empty machine has nobody to put to sleep, so the same call succeeds only after the customer
  // is seated.
  EXPECT_FALSE(bike.CreateDifficultCustomer());
  Customer& sleeper = Seated(bike, 1);
  ASSERT_TRUE(bike.CreateDifficultCustomer());
  // Six seconds is far longer than one bottle lasts, so only sleep can still be holding the bike.
  RunSeconds(6);
  EXPECT_EQ(Figure(sleeper).StateName(), "bikeSleep");
  EXPECT_FALSE(manager->SportsMachineIsUsable(sleeper));
  EXPECT_EQ(announcements, 0);

  const Vec3 behind = bike.Self().ToWorld({0, 0, -2.2f});
  Locate<Player>()->GoTo(behind, bike.Self().Position());
  RunSeconds(7);
  EXPECT_TRUE(manager->SportsMachineIsUsable(sleeper));
  EXPECT_EQ(announcements, 1);
  EXPECT_FALSE(sleeper.Self().IsWithin(bike.Self()));
}

TEST_F(SportsHall, UnbuiltBrokenAndFullyChargedMachinesTakeNobody) {
  // The bike is never upgraded here. It serves only as a place for the customer to stand.
  Customer& waiting = Served(Part("bike").Get<SportMachine>(), 1);
  EXPECT_FALSE(manager->SportsMachineIsUsable(waiting));
  // This upgrades the place without Build, which would have cleared the announcement that the next
  // line expects.
  Part("Charger").Get<BuildingPlaceController>().UpgradeBuildingPlace();
  EXPECT_EQ(announcements, 1);

  auto& charger = Part("Charger").Get<SportMachine>();
  charger.itemOccurrence->Occur();
  EXPECT_FALSE(manager->SportsMachineIsUsable(waiting));
  charger.itemOccurrence->OccurrencePassed();
  EXPECT_EQ(announcements, 2);

  Seated(charger, 5);
  RunSeconds(6);
  // The seat must be free at this point, so that the refusal that follows can come only from the
  // generator's storage. Taking a single item out of it makes the machine usable again and
  // announces it once.
  ASSERT_TRUE(charger.IsEmpty());
  EXPECT_FALSE(manager->SportsMachineIsUsable(waiting));
  announcements = 0;
  Part("Charger/Generator/Storage").Get<Storage>().GetItem()->DestroyAnimation();
  EXPECT_TRUE(manager->SportsMachineIsUsable(waiting));
  EXPECT_EQ(announcements, 1);
}

}  // namespace
}  // namespace pelmora

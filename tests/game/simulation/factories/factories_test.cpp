/*
 * Checks buildings that turn time, materials or goods into products and money. A test stocks or
 * empties a storage, lets a measured time pass and counts what is held or paid. The waits are set
 * just before or after the end of a product or sale, so they depend on how long each building
 * takes.
 */
#include "game/simulation/customers/customer.h"
#include "game/simulation/factories/drink_place.h"
#include "game/simulation/money/money_place_controller.h"
#include "tests/game/simulation/works.h"

namespace pelmora {
namespace {

class Factories : public Works {
 protected:
  int Takings() { return The<MoneyPlaceController>("Trader/Money Pile").MoneyCount; }
};

TEST_F(Factories, AFactoryFillsItsStorageAndStartsAgainWhenThereIsRoom) {
  Wait(2.8);
  EXPECT_EQ(Held("Water/Storage"), 2);
  Wait(10);
  // Ten more seconds would be enough for more than three, so five is where the storage is full.
  EXPECT_EQ(Held("Water/Storage"), 5);
  TakeOne("Water/Storage");
  Wait(1.4);
  EXPECT_EQ(Held("Water/Storage"), 5);
}

TEST_F(Factories, ANewSkinOrBeingSwitchedOffRestartsTheProduct) {
  Wait(0.8);
  PutOnSkin("Water", 1);
  EXPECT_FALSE(InCity("Water/Tap").IsActive());
  EXPECT_TRUE(InCity("Water/Side Tap").IsActive());
  // 1.7 s have passed in all, enough for a product had the change of skin not started it afresh.
  // The product comes between 0.9 and 1.4 s after the change.
  Wait(0.9);
  EXPECT_EQ(Held("Water/Storage"), 0);
  Wait(0.5);
  EXPECT_EQ(Held("Water/Storage"), 1);

  InCity("Water").SetActive(false);
  Wait(5);
  InCity("Water").SetActive(true);
  // The five seconds switched off bring nothing, and one product needs its whole time again.
  Wait(1.4);
  EXPECT_EQ(Held("Water/Storage"), 2);
}

TEST_F(Factories, MaterialsAreUsedUpAtTheStartAndOnlyWhenThereAreEnough) {
  const Object& warning = InCity("Blender/No Fruit");
  EXPECT_TRUE(warning.IsActive());
  Stock("Blender/Input", 1);
  Wait(5);
  EXPECT_EQ(Held("Blender/Storage"), 0);
  // A single fruit is too few to start with, but it is enough to clear the warning.
  EXPECT_FALSE(warning.IsActive());

  Stock("Blender/Input", 1);
  Wait(0.3);
  // Both fruits leave the input at the start, long before the drink is ready.
  EXPECT_EQ(Held("Blender/Input"), 0);
  EXPECT_TRUE(warning.IsActive());

  Stock("Blender/Input", 5);
  Wait(10);
  // Five fruits make two more drinks at two each, and one fruit is left over.
  EXPECT_EQ(Held("Blender/Storage"), 3);
  EXPECT_EQ(The<Storage>("Blender/Input").ReadyItemCount(), 1);
}

TEST_F(Factories, UsedMaterialsGoBackToThePoolOfItems) {
  Storage& input = The<Storage>("Blender/Input");
  // Held by Ref, so the check below can tell whether the object still exists.
  const Ref<ItemReference> fruit = Locate<ItemsManager>()->GetItem(input.GetItemsInfo());
  input.AddItem(*fruit, true);
  Stock("Blender/Input", 1);
  Wait(0.5);
  ASSERT_TRUE(fruit) << "used up, it is kept for the next";
  EXPECT_FALSE(fruit->Self().IsActive());
  Stock("Blender/Input", 2);
  EXPECT_TRUE(fruit->Self().IsActive());
}

TEST_F(Factories, ATraderSellsOneAfterAnotherAndPaysNothingForAnItemThatWasTaken) {
  Stock("Trader/Storage", 3);
  Wait(1.5);
  EXPECT_EQ(Takings(), 10);
  Wait(2);
  EXPECT_EQ(Takings(), 30);

  Stock("Trader/Storage", 1);
  // Takes the item away in the middle of its sale, which then ends without pay.
  Wait(0.5);
  TakeOne("Trader/Storage");
  Wait(2);
  EXPECT_EQ(Takings(), 30);
  EXPECT_FALSE(InCity("Trader/Sale").IsActive());

  Stock("Trader/Storage", 1);
  Wait(2);
  // The broken-off sale does not block the next one: 30 + 10.
  EXPECT_EQ(Takings(), 40);
}

TEST_F(Factories, TheBarServesItsGuestOnce) {
  auto& guest = Template::Named("gym/customer").CreateAt(stage->world.Root(), {-2, 0, 0}).Get<Customer>();
  The<DrinkPlace>("Drink Bar").AddCustomer(guest);
  Wait(5);
  guest.Go(kZero, kForward, true);
  // Leaves time for a second drink or payment, which must not come.
  Wait(5);
  EXPECT_EQ(guest.storageController->TotalItemCount(), 1);
  EXPECT_EQ(The<MoneyPlaceController>("Drink Bar/Money Pile").MoneyCount, 1);
}

}  // namespace
}  // namespace pelmora

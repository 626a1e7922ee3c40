/*
 * Follows guests from the counter to the one table, where they eat, pay and leave trash that
 * blocks it until the player clears it. The fixture serves the customers and waits for the trash,
 * and the tests then check the table, its pile and the manager's usable event.
 */
#include "engine/ui/label.h"
#include "game/simulation/storages/player_bag.h"
#include "game/tables/table.h"
#include "game/tables/table_manager.h"
#include "game/tables/table_trash.h"
#include "tests/game/simulation/customers/little_gym.h"

namespace pelmora {
namespace {

/// The developer's city of tables: a water machine, a counter whose customers go to the one table, and a bin.
class Tables : public LittleGym {
 protected:
  Tables() : LittleGym("Developer Tables") {
    SetOrders(2, 2);
    BuyStep();
  }

  Table& TheTable() { return InCity("Table").Get<Table>(); }
  TableTrash& Trash() { return InCity("Table/Trash").Get<TableTrash>(); }

  /// Fetches water and serves until the table has had its guests.
  void ServeUntilEaten() {
    Seller& counter = SellerNamed("Counter");
    // Both guests must be queuing before water is stocked. A failed assertion here leaves only
    // this helper, so the test itself goes on.
    ASSERT_TRUE(WaitUntil([&] { return counter.CustomersCount() >= 2; }));
    Stock(counter, 6);
    StandOn("Counter/Work Place");
    ASSERT_TRUE(WaitUntil([&] { return !Trash().IsEmpty(); }));
  }
};

TEST_F(Tables, TwoGuestsEatWhatTheyBoughtPayAndLeaveTrashThatMustGoBeforeTheNext) {
  TableManager& tables = *Locate<TableManager>();
  EXPECT_TRUE(tables.TableIsUsable());
  ServeUntilEaten();
  // Two guests with orders of two bottles each leave four pieces.
  EXPECT_EQ(Trash().TotalItemCount(), 4) << "one piece for each bottle eaten";
  EXPECT_EQ(InCity("Table/Top").Get<StorageController>().TotalItemCount(), 0);
  EXPECT_GT(PileAt("Table"), 0);
  // Nobody sits at the table any more, but the trash alone keeps it unusable and its free places
  // at 0.
  EXPECT_FALSE(tables.TableIsUsable());
  EXPECT_EQ(TheTable().EmptySpaceCount, 0);

  int usableAgain = 0;
  tables.OnTableIsUsable.Add(this, [&] { ++usableAgain; });
  StandOn("Table/Trash/Zone");
  ASSERT_TRUE(WaitUntil([&] { return Trash().IsEmpty(); }));
  EXPECT_EQ(Locate<Player>()->playerBag->TotalItemCount(), 4);
  EXPECT_EQ(usableAgain, 1);
  // The guest who waited at the counter is sent at once.
  EXPECT_EQ(TheTable().EmptySpaceCount, 1);
  EXPECT_TRUE(tables.TableIsUsable());
}

TEST_F(Tables, TrashWithNoSlotsStaysAtTheSlotParent) {
  stage->assets.AddFile("bare_trash.yaml", R"(
name: Bare Trash
at: [4, 0, 4]
TableTrash: {storageInfo: storages/table_trash, positionControllers: [.]}
ManualPosition: {ParentItems: [.], positions: [{positions: []}]}
)");
  // The layout has one entry with no positions, so each piece must fall back to its parent at (4,
  // 0, 4).
  TableTrash& trash = Template::Named("bare_trash").Create(InCity("Ground")).Get<TableTrash>();
  for (int piece = 0; piece < 3; ++piece) trash.AddItem(Locate<TableManager>()->CreateTrash(), true);
  // The pieces are added in flight, and GetItem hands out only those that have landed.
  Wait(1);
  ASSERT_EQ(trash.TotalItemCount(), 3);
  while (const Ref<ItemReference> piece = trash.GetItem()) {
    EXPECT_LT(glm::length(piece->Self().Position() - Vec3(4, 0, 4)), 0.01f);
  }
}

}  // namespace
}  // namespace pelmora

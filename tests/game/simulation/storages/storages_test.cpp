/*
 * Checks how storages count room, accept kinds of item and exchange items with the player's bag.
 * Most tests build a storage in the yard, fill it or the bag, place the player on its pad and let
 * time pass before comparing counts. An item in flight counts towards the total from the start but
 * is ready only when it lands, and many expectations rest on that difference.
 */
#include "engine/audio/mixer.h"
#include "engine/ui/label.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/storages/robbed_items_storage.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

class Storages : public Yard {
 protected:
  LimitedStorage& BuildStorage(const std::string& info, int capacity) {
    return Build("{use: gym/storage, with: {info: storages/" + info + ", capacity: " + std::to_string(capacity) + "}}")
        .Get<LimitedStorage>();
  }

  static bool Shows(const Component& owner, std::string_view child) { return owner.Self().Find(child)->IsActive(); }
};

TEST_F(Storages, FlyingItemsTakeRoomButCannotBeTaken) {
  LimitedStorage& shelf = BuildStorage("bottle_shelf", 2);
  Fill(shelf, "bottle", 1);
  EXPECT_EQ(shelf.Self().Find("Count")->Get<engine::Label>().Text(), "1/2");
  EXPECT_FALSE(shelf.CanAddItem(Kind("coin")));

  // One landed bottle and one in flight use up the capacity of 2, so the shelf already shows
  // itself as full.
  ItemReference& flying = NewItem("bottle");
  shelf.AddItem(flying, true);
  EXPECT_FALSE(shelf.CanAddItem(Kind("bottle")));
  EXPECT_TRUE(Shows(shelf, "Full"));
  EXPECT_FALSE(Shows(shelf, "Count"));

  // The flying bottle was added last but is passed over in favour of the landed one. Once it lands
  // it rests at position 0, because the bottle that lay there is gone.
  EXPECT_NE(shelf.GetItem().Get(), &flying);
  RunSeconds(0.2);
  EXPECT_EQ(flying.Self().LocalPosition(), shelf.GetPositionController().GetPosition(0)) << "it closes the gap";
  EXPECT_EQ(shelf.GetItem().Get(), &flying);

  shelf.AddItem(flying, true);
  EXPECT_FALSE(shelf.GetItem());
  EXPECT_EQ(shelf.TotalItemCount(), 1);
}

TEST_F(Storages, CapacityFollowsTheLevelOfTheBuildingAndWakesWhoeverWaitsForRoom) {
  // The two repeat values become the capacities of two successive building levels. The shelf
  // starts at 0 and takes its capacity from the building above it.
  Object& counter = Build(R"(
BuildingPlaceController:
  Id: 900
  buildings: [{repeat: [4, 7], buildingSettings: {Capacity: <i>}, buildingPlace: Spot}]
children:
  - {use: gym/build_spot, name: Spot, active: false, with: {icon: icons/shop}}
  - {use: gym/storage, with: {info: storages/bottle_shelf, capacity: 0, building: ..}}
)");
  auto& shelf = *counter.FindBelow<LimitedStorage>();
  std::vector<int> announced;
  // The listener reads Capacity during the event, so the expected 4 and 7 also show that the new
  // value is set before anyone is told of the room.
  shelf.OnCanAdd.Add(&shelf, [&] { announced.push_back(shelf.Capacity); });
  EXPECT_FALSE(shelf.CanAdd());

  counter.Get<BuildingPlaceController>().UpgradeBuildingPlace();
  counter.Get<BuildingPlaceController>().UpgradeBuildingPlace();
  EXPECT_THAT(announced, testing::ElementsAre(4, 7));
}

TEST_F(Storages, TheBagHoldsOneKindAndOnlyTrashPassesItsCapacity) {
  // Juice copies the bottle's settings apart from its Id, so the bag has to treat two otherwise
  // equal items as different kinds.
  assets.AddFile("items/juice.yaml", "{use: items/bottle, Id: 1}");
  Bag().capacity = 2;
  Fill(Bag(), "bottle", 1);
  EXPECT_TRUE(Bag().CanAddItem(Kind("bottle")));
  for (const char* other : {"juice", "coin", "trash"}) EXPECT_FALSE(Bag().CanAddItem(Kind(other))) << other;

  Fill(Bag(), "bottle", 1);
  EXPECT_FALSE(Bag().CanAddItem(Kind("bottle")));
  EXPECT_TRUE(Shows(ThePlayer(), "Full"));

  while (const auto item = Bag().GetItem()) item->Self().Unparent();
  // Three pieces go into a bag with a capacity of 2, and it still takes more without showing that
  // it is full.
  Fill(Bag(), "trash", 3);
  EXPECT_TRUE(Bag().CanAddItem(Kind("trash")));
  EXPECT_FALSE(Shows(ThePlayer(), "Full"));
}

TEST_F(Storages, ThePlayerTakesTenItemsASecondAtARisingPitchUntilTheBagIsFull) {
  LimitedStorage& source = BuildStorage("bottle_source", 20);
  Fill(source, "bottle", 15);
  Bag().capacity = 12;
  // Sounds from filling the source are taken out first, so that the list read later holds only the
  // player's pick-ups.
  Service<engine::Mixer>().TakePlayed();

  // The first bottle moves as soon as the player arrives, and half a second at ten per second adds
  // five, which gives 6. The bag stops at 12, leaving 3 of the 15.
  StepOnPad();
  EXPECT_EQ(Bag().TotalItemCount(), 1);
  RunSeconds(0.5);
  EXPECT_EQ(Bag().TotalItemCount(), 6);
  RunSeconds(2);
  EXPECT_EQ(Bag().ReadyItemCount(), 12);
  EXPECT_EQ(source.TotalItemCount(), 3);

  std::vector<float> pitches;
  for (const auto& sound : Service<engine::Mixer>().TakePlayed()) pitches.push_back(sound.pitch);
  // Each pick-up raises the pitch by 0.1, starting at 1.1. The tenth reaches 2.0, and the last two
  // stay there.
  EXPECT_THAT(pitches, testing::Pointwise(testing::FloatNear(1e-4f),
                                          {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.0f, 2.0f}));
}

TEST_F(Storages, StockingStopsWhenThePlayerLeavesAndGoesOnWhenThereIsRoomAgain) {
  LimitedStorage& shelf = BuildStorage("bottle_shelf", 3);
  Fill(Bag(), "bottle", 5);
  StepOnPad();
  StepAside();
  RunSeconds(1);
  EXPECT_EQ(shelf.TotalItemCount(), 1);

  StepOnPad();
  RunSeconds(1);
  EXPECT_EQ(Bag().TotalItemCount(), 2);
  // The player has not moved off the pad, so the freed place alone must restart the transfer and
  // bring the bag from 2 to 1.
  shelf.GetItem()->DestroyAnimation();
  RunSeconds(1);
  EXPECT_EQ(Bag().TotalItemCount(), 1);
  EXPECT_EQ(shelf.ReadyItemCount(), 3);
}

TEST_F(Storages, APlayerWhoseItemIsStillFlyingIntoTheBagStocksItOnceItLands) {
  LimitedStorage& shelf = BuildStorage("bottle_shelf", 3);
  Bag().AddItem(NewItem("bottle"), true);
  ASSERT_EQ(Bag().ReadyItemCount(), 0);
  StepOnPad();
  RunSeconds(1);
  EXPECT_TRUE(Bag().IsEmpty());
  EXPECT_EQ(shelf.TotalItemCount(), 1);
}

TEST_F(Storages, OneThatIsSwitchedOffInMidTransferServesAgainLater) {
  LimitedStorage& shelf = BuildStorage("bottle_shelf", 9);
  Fill(Bag(), "bottle", 4);
  StepOnPad();
  // One bottle has moved by now, so the bag stays at 3 while the shelf is off. Switching it on
  // again must serve the player who never left.
  shelf.Self().SetActive(false);
  RunSeconds(1);
  EXPECT_EQ(Bag().TotalItemCount(), 3);

  shelf.Self().SetActive(true);
  RunSeconds(1);
  EXPECT_TRUE(Bag().IsEmpty());
}

TEST_F(Storages, TheTrashCanTakesAnyKindBackToThePool) {
  const auto& can = Build("use: gym/trash_can").Get<Storage>();
  Fill(Bag(), "coin", 3);
  StepOnPad();
  RunSeconds(1);
  EXPECT_TRUE(Bag().IsEmpty());
  EXPECT_TRUE(can.IsEmpty());
  // The pool hands out a coin that still hangs under the can, which shows that the trashed coins
  // are reused.
  EXPECT_EQ(NewItem("coin").Self().Parent(), &can.Self());
}

TEST_F(Storages, ItemsAndZoneFollowTheBuildingsSkin) {
  Object& building = Build(R"(
BuildingSkinController:
  BuildingSkinItemLists:
    - BuildingSkinItems: [{model: Old, buildingSkinInfo: {Id: 0}}, {model: New, buildingSkinInfo: {Id: 1}}]
Storage:
  storageInfo: storages/bottle_source
  buildingSkinController: .
  positionControllers: [., .]
  playerEnterController: .
AutomaticPosition: {ParentItems: [Old, New], buildingSkinController: .}
PlayerEnterController: {triggerEventControllers: [Old, New], buildingSkinController: .}
children:
  - {name: Old, Trigger: {}, TriggerEventController: {}}
  - {name: New, at: [5, 0, 0], Trigger: {}, TriggerEventController: {}}
)");
  auto& skins = building.Get<BuildingSkinController>();
  skins.Initialize(skins.Reconciled({}));
  Fill(building.Get<Storage>(), "bottle", 2);
  skins.Refresh(*skins.BuildingSkinItemLists[0].BuildingSkinItems[1].buildingSkinInfo);
  // The second of the two stacked bottles lies one item size above the parent, now under New.
  EXPECT_EQ(building.Find("New")->Child(1).LocalPosition(), kUp * Kind("bottle")->Size);

  // Old is made active again so that its trigger can notice the player. The bag must stay empty
  // there because the zone follows the chosen skin.
  building.Find("Old")->SetActive(true);
  StandAt(kZero);
  EXPECT_TRUE(Bag().IsEmpty());
  StandAt({5, 0, 0});
  EXPECT_FALSE(Bag().IsEmpty());
}

TEST_F(Storages, DroppedItemsFollowThePlayerWhoHasTouchedThem) {
  auto& heap = Build(R"(
use: gym/zone
AutomaticPosition: {ParentItems: [.]}
RobbedItemsStorage: {storageInfo: storages/coin_source, positionController: ., playerEnterController: .}
)")
                   .Get<RobbedItemsStorage>();
  int emptied = 0;
  heap.OnStorageIsEmpty.Add(&heap, [&] { ++emptied; });
  for (int i = 0; i < 3; ++i) heap.AddItem(NewItem("coin"));

  StandAt(kZero);
  // One touch is enough. All three coins reach the bag although the player is 20 units away by
  // then, and the heap reports being empty once.
  StepAside();
  RunSeconds(2);
  EXPECT_EQ(Bag().ReadyItemCount(), 3);
  EXPECT_EQ(emptied, 1);
}

}  // namespace
}  // namespace pelmora

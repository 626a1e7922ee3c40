/*
 * Tests how staff are hired, given tasks and dismissed. Each room is built from one YAML text, and
 * a test chooses which of its storages the workers look after. Tasks are either transfers between
 * those storages or supervision of a counter, whose need for staff the test switches directly.
 * Tests then wait for a worker's task to change and compare the stock, the loads and the state of
 * the work place.
 */
#include "framework/progress/game_data_loader.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/storages/limited_storage.h"
#include "game/simulation/workers/work_place.h"
#include "game/simulation/workers/worker.h"
#include "game/simulation/workers/worker_manager.h"
#include "game/simulation/workers/worker_task_system.h"
#include "tests/game/simulation/yard.h"

namespace pelmora {
namespace {

/// A counter whose need for staff the test decides.
class Till : public Component, public IWorkPlace {
 public:
  bool CheckWorkerCanNotWork() const override { return !wantsStaff; }
  bool wantsStaff = false;
};

// The percent sign is replaced by the names of the storages in the workers' care. The others are
// still built, but they are not in the task data.
constexpr const char* kBackRoom = R"(
name: Room
Floor: {size: [30, 1, 30]}
WorkerTaskDataController:
  groupData: [{StorageControllers: [%], WorkPlaces: [Till/Work Place]}]
children:
  - {use: gym/storage, name: Well, at: [-6, 0, 0], with: {info: storages/bottle_source}}
  - {use: gym/storage, name: Spring, at: [-6, 0, 4], with: {info: storages/bottle_source}}
  - {use: gym/storage, name: Shelf, at: [6, 0, 0], with: {info: storages/bottle_shelf, capacity: 1}}
  - {use: gym/storage, name: Rack, at: [6, 0, 4], with: {info: storages/bottle_shelf, capacity: 2}}
  - {use: gym/storage, name: Mint, at: [-6, 0, 8], with: {info: {itemInfo: items/coin, playerLicenseType: CanGet}}}
  - {use: gym/storage, name: Safe, at: [6, 0, 8], with: {info: {itemInfo: items/coin, playerLicenseType: CanAdd}}}
  - {use: gym/storage, name: Private, at: [0, 0, 8], with: {info: storages/coin_source}}
  - {use: gym/trash_can, name: Bin, at: [0, 0, 4]}
  - {name: Till, at: [0, 0, -10], Till: {}, children: [{use: gym/work_place, with: {counter: ..}}]}
)";

class Workers : public Yard {
 protected:
  /// With these of its storages in the workers' care.
  void BuildRoom(const std::string& storages) {
    // The YAML names Till as a component, so the type has to be registered before the room is
    // created.
    types.Add<Till>();
    std::string room = kBackRoom;
    Build(room.replace(room.find('%'), 1, storages));
  }

  /// The first with the staff spot, and a second as the extra worker.
  Worker& Hire(int capacity = 2) {
    // With nobody hired yet the extra worker is switched off, so the first call returns regular
    // staff. A later call switches it on and returns whoever is last in the list.
    SetExtraWorker(!Staff().empty());
    Locate<WorkerManager>()->ActiveUpgradePlace(UpgradePlaceType::Hr);
    Worker& worker = *Staff().back();
    worker.Self().SetPosition(kOrigin);
    worker.manualLoader->capacity = capacity;
    return worker;
  }

  void SetExtraWorker(bool hasOne) {
    GameDataLoader::current->currentMapData->extraWorker = hasOne;
    // Changing the saved flag is not enough. The manager has to read its powers again before the
    // staff changes.
    Locate<WorkerManager>()->GetUpgradesPowers();
  }

  const std::vector<Ref<Worker>>& Staff() { return Locate<WorkerManager>()->Workers(); }
  Storage& Store(const std::string& name) { return Find<Storage>("/Room/" + name); }
  int Stock(const std::string& name) { return Store(name).TotalItemCount(); }
  Till& TheTill() { return Find<Till>("/Room/Till"); }
  WorkPlace& Spot() { return Find<WorkPlace>("/Room/Till/Work Place"); }
  static TaskType TaskOf(const Worker& worker) { return worker.CurrentTask().taskType; }

  void RunUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds costs no time. After
    // 3600 frames the helper fails, but only the helper returns and the test continues.
    for (int frame = 0; frame < 60 * 60 && !condition(); ++frame) RunFrames(1);
    ASSERT_TRUE(condition());
  }
};

TEST_F(Workers, TasksGoRoundAndAFailedSearchUsesUpItsTurn) {
  using enum TaskType;
  BuildRoom("Well, Shelf, Private, Safe");
  Fill(Store("Well"), "bottle", 1);
  Fill(Store("Private"), "coin", 1);
  TheTill().wantsStaff = true;

  // The safe's turn yields nothing: its coins are for the player alone.
  std::vector<TaskType> tasks;
  // Six requests make two full rounds. No worker carries anything between them, so the second
  // round must repeat the first.
  for (int i = 0; i < 6; ++i) tasks.push_back(Locate<WorkerTaskSystem>()->GetTask().taskType);
  EXPECT_THAT(tasks, testing::ElementsAre(Transfer, Supervision, None, Transfer, Supervision, None));
}

TEST_F(Workers, OneErrandVisitsEveryProducerAndRequesterAndBinsTheRest) {
  BuildRoom("Well, Spring, Shelf, Rack, Bin");
  Fill(Store("Well"), "bottle", 2);
  Fill(Store("Spring"), "bottle", 3);
  Worker& worker = Hire(9);
  // An idle worker reports None as well, so waiting for None alone could succeed before the errand
  // has begun.
  RunUntil([&] { return TaskOf(worker) == TaskType::Transfer; });
  RunUntil([&] { return TaskOf(worker) == TaskType::None; });

  // Two and three bottles fit into a load of 9. Shelf takes 1 and Rack takes 2, which leaves 2 for
  // the bin.
  EXPECT_EQ(Stock("Well") + Stock("Spring"), 0);
  EXPECT_EQ(Stock("Shelf"), 1);
  EXPECT_EQ(Stock("Rack"), 2);
  EXPECT_TRUE(worker.manualLoader->IsEmpty());
}

TEST_F(Workers, WithoutABinTheRestIsKeptAndNeverPutWithAnotherKind) {
  BuildRoom("Well, Shelf, Mint, Safe");
  Fill(Store("Well"), "bottle", 3);
  Worker& worker = Hire(4);
  RunSeconds(20);
  // Shelf has room for one of the three bottles, and with no bin in the list the worker must keep
  // the other two.
  EXPECT_EQ(worker.manualLoader->TotalItemCount(), 2);
  EXPECT_EQ(TaskOf(worker), TaskType::None);

  Fill(Store("Mint"), "coin", 3);
  RunSeconds(60);
  // The coins have to reach Safe while the two bottles stay in the worker's hands, so the load
  // ends at 2 again.
  EXPECT_EQ(Stock("Safe"), 3);
  EXPECT_FALSE(Store("Safe").ContainsProductsType(ItemType::CustomersMaterials));
  EXPECT_EQ(worker.manualLoader->TotalItemCount(), 2);
}

TEST_F(Workers, AProducerEmptiedOnTheWayEndsTheErrandAtOnce) {
  BuildRoom("Well, Shelf");
  Fill(Store("Well"), "bottle", 1);
  Worker& worker = Hire();
  RunUntil([&] { return TaskOf(worker) == TaskType::Transfer; });
  // Half a second leaves the worker on its way. No frame runs between taking the bottle and the
  // checks, so the errand must end within that call.
  RunSeconds(0.5);
  Store("Well").GetItem()->DestroyAnimation();
  EXPECT_EQ(TaskOf(worker), TaskType::None);
  EXPECT_FALSE(worker.moveController->isMoving);
}

TEST_F(Workers, ACounterIsLeftToThePlayerAndStaffedUntilItsWorkEnds) {
  // An empty list leaves no storage to carry between, so supervision is the only work on offer.
  BuildRoom("");
  TheTill().wantsStaff = true;
  Worker& worker = Hire();
  RunUntil([&] { return TaskOf(worker) == TaskType::Supervision; });
  StandAt({0, 0, -10});
  EXPECT_TRUE(Spot().Working());
  EXPECT_EQ(TaskOf(worker), TaskType::None);

  // Of two who set out, the one who comes too late must not free the spot.
  StepAside();
  Worker& colleague = Hire();
  RunSeconds(20);
  EXPECT_TRUE(Spot().WorkerEnter);
  // One of the two holds the spot and the other was turned away, so their tasks must differ.
  EXPECT_NE(TaskOf(worker), TaskOf(colleague));

  TheTill().OnEndWork.Raise();
  EXPECT_FALSE(Spot().Working());

  // The till still wants staff, but a supervisor counts as working there, so in 20 seconds no
  // worker may enter.
  Spot().SetSupervisor();
  RunSeconds(20);
  EXPECT_TRUE(Spot().Working());
  EXPECT_FALSE(Spot().WorkerEnter);
}

TEST_F(Workers, TheStaffFollowsThePowersOnceItsSpotStands) {
  const Ref<UpgradePowerManager> powers = Locate<UpgradePowerManager>();
  powers->UpgradePower(UpgradeType::WorkerCount);
  // The worker count has already been raised, yet opening a place of another type must not hire
  // anyone.
  Locate<WorkerManager>()->ActiveUpgradePlace(UpgradePlaceType::Player);
  EXPECT_THAT(Staff(), testing::IsEmpty());

  Locate<WorkerManager>()->ActiveUpgradePlace(UpgradePlaceType::Hr);
  SetExtraWorker(true);
  // These powers rise after the hiring, so workers already on the staff must receive the new speed
  // and capacity too.
  powers->UpgradePower(UpgradeType::WorkerSpeed);
  powers->UpgradePower(UpgradeType::WorkerCapacity);
  EXPECT_EQ(Count(Staff()), 3);
  for (const Ref<Worker>& worker : Staff()) {
    EXPECT_EQ(worker->moveController->moveSpeed, powers->GetUpgradePower(UpgradeType::WorkerSpeed));
    EXPECT_EQ(worker->manualLoader->capacity, powers->GetUpgradePower(UpgradeType::WorkerCapacity));
  }
}

TEST_F(Workers, TheLastHiredIsDismissedFreesItsCounterAndReturnsItsLoad) {
  BuildRoom("");
  TheTill().wantsStaff = true;
  Worker& first = Hire();
  // With the first worker switched off, only the last one can take the counter.
  first.Self().SetActive(false);
  const Ref<Worker> last = Hire();
  const Ref<ItemReference> bottle = NewItem("bottle");
  last->manualLoader->AddItem(*bottle, true);
  RunUntil([&] { return Spot().WorkerEnter; });

  SetExtraWorker(false);
  RunSeconds(1);
  EXPECT_FALSE(last);
  EXPECT_EQ(Count(Staff()), 1);
  EXPECT_FALSE(Spot().Working());
  // The bottle must outlive the worker who carried it. It ends up inactive instead of being
  // destroyed along with the load.
  ASSERT_TRUE(bottle);
  EXPECT_FALSE(bottle->Self().IsActive());
}

}  // namespace
}  // namespace pelmora
